#pragma once

#include <memory>
#include <vector>

#include "platform/sim_framework/session/in_process_network.h"
#include "platform/sim_runner/network_communicator.h"

namespace bc::fw {

// The start handshake of devices in one process: the run starts once every
// device joined to the gate has asked, and stays started for devices that
// join later (a rejoin).
class InProcessStartGate {
 public:
  // A new member, by the number it asks with.
  int Join();
  void Ask(int member);
  bool IsOpen() const { return open_; }

 private:
  std::vector<bool> asked_;
  bool open_ = false;
};

// A networked run's link between devices of one process (tests and local
// play): the session's messages go over an in-process
// endpoint, the start over a shared gate.
class InProcessRunnerCommunicator : public NetworkCommunicator {
 public:
  InProcessRunnerCommunicator(InProcessNetwork::Endpoint& endpoint, std::shared_ptr<InProcessStartGate> gate, int localSlot);

  void Send(std::vector<std::byte> message) override { endpoint_->Send(std::move(message)); }
  std::optional<std::vector<std::byte>> Receive() override { return endpoint_->Receive(); }
  void Service() override { endpoint_->Service(); }

  int LocalSlot() const override { return localSlot_; }
  void RequestStart(int playerCount, std::optional<ResumeFrame> resume) override;
  bool IsStartConfirmed() const override { return gate_->IsOpen(); }
  void OnShutdown() override { ++shutdowns_; }

  int StartRequests() const { return startRequests_; }
  int Shutdowns() const { return shutdowns_; }

 private:
  InProcessNetwork::Endpoint* endpoint_;
  std::shared_ptr<InProcessStartGate> gate_;
  int member_;
  int localSlot_;
  int startRequests_ = 0;
  int shutdowns_ = 0;
};

}  // namespace bc::fw
