/*
 * Lets devices in one process agree on a common start: each communicator joins the shared gate
 * when constructed and asks through it when its runner requests the start.
 */
#include "platform/sim_runner/in_process_runner_communicator.h"

#include <algorithm>

#include "platform/core/errors.h"

namespace bc::fw {

int InProcessStartGate::Join() {
  asked_.push_back(false);
  return static_cast<int>(asked_.size()) - 1;
}

void InProcessStartGate::Ask(int member) {
  if (member < 0 || member >= static_cast<int>(asked_.size())) throw core::ArgumentOutOfRangeException("gate member " + std::to_string(member));
  asked_[static_cast<std::size_t>(member)] = true;
  // Only members joined so far count: one that asks before a second has joined opens the gate
  // alone. Nothing here closes it again.
  if (std::all_of(asked_.begin(), asked_.end(), [](bool asked) { return asked; })) open_ = true;
}

// Joins through the member gate_, since the parameter is already moved from; this relies on gate_
// being declared before member_.
InProcessRunnerCommunicator::InProcessRunnerCommunicator(InProcessNetwork::Endpoint& endpoint, std::shared_ptr<InProcessStartGate> gate,
                                                         int localSlot)
    : endpoint_(&endpoint), gate_(std::move(gate)), member_(gate_->Join()), localSlot_(localSlot) {}

void InProcessRunnerCommunicator::RequestStart(int /*playerCount*/, std::optional<ResumeFrame> /*resume*/) {
  ++startRequests_;
  gate_->Ask(member_);
}

}  // namespace bc::fw
