/*
 * Holds each thread's current flow context in a thread-local pointer, which FlowScope swaps and
 * later restores. Scopes must therefore end on the thread that opened them, in reverse order, or a
 * thread would be left with the wrong flow.
 */
#include "platform/async/flow_context.h"

#include <utility>

#include "platform/core/statics.h"

namespace bc::async {
namespace {
thread_local FlowContextPtr t_current_flow;

// Tests run on one thread: each starts with no flow values.
const core::StaticReset reset_flow{"async.FlowContext", [] { t_current_flow.reset(); },
                                   core::MovesState([]() -> FlowContextPtr& { return t_current_flow; })};
}  // namespace

FlowContextPtr CurrentFlow() noexcept { return t_current_flow; }

void SetCurrentFlow(FlowContextPtr context) noexcept { t_current_flow = std::move(context); }

FlowScope::FlowScope(FlowContextPtr context) noexcept : previous_(CurrentFlow()) {
  SetCurrentFlow(std::move(context));
}

FlowScope::~FlowScope() { SetCurrentFlow(std::move(previous_)); }

}  // namespace bc::async
