#include "platform/engine/scene/delayed_calls.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/async/unhandled_error.h"
#include "platform/core/statics.h"

namespace bc::engine {

namespace {

// Frame time is a sum of frame deltas, so a due time on a frame boundary can
// be missed by a rounding hair; this much early still counts as due.
constexpr double kDueSlack = 1e-9;

struct WaitingCall {
  ObjectRef<Component> host;
  const Component* owner;  // identity only, for Cancel and HasWaiting
  double due_time;
  std::uint64_t order;
  std::function<void()> call;
  bool cancelled = false;
};

struct DelayedCallState {
  std::vector<std::shared_ptr<WaitingCall>> waiting;
  std::uint64_t last_order = 0;
};

DelayedCallState& State() {
  static DelayedCallState state;
  return state;
}

const core::StaticReset reset_delayed_calls{"engine.delayed_calls", [] { State() = DelayedCallState{}; },
                                           core::MovesState(State)};

}  // namespace

void DelayedCalls::Schedule(Component& host, double due_time, std::function<void()> call) {
  auto& state = State();
  state.waiting.push_back(std::make_shared<WaitingCall>(
      WaitingCall{ObjectRef<Component>(&host), &host, due_time, ++state.last_order, std::move(call)}));
}

void DelayedCalls::Cancel(const Component& host) {
  auto& waiting = State().waiting;
  const auto cancelled = [&](const auto& w) {
    if (w->owner != &host) return false;
    w->cancelled = true;  // it may already be in a running pass
    return true;
  };
  waiting.erase(std::remove_if(waiting.begin(), waiting.end(), cancelled), waiting.end());
}

bool DelayedCalls::HasWaiting(const Component& host) {
  const auto& waiting = State().waiting;
  return std::any_of(waiting.begin(), waiting.end(),
                     [&](const auto& w) { return w->owner == &host && w->host.Get() != nullptr; });
}

void DelayedCalls::RunDue(double now) {
  auto& waiting = State().waiting;
  std::vector<std::shared_ptr<WaitingCall>> due;
  std::vector<std::shared_ptr<WaitingCall>> later;
  for (auto& w : waiting) {
    if (w->host.Get() == nullptr) continue;  // its component died: the call dies with it
    (w->due_time <= now + kDueSlack ? due : later).push_back(std::move(w));
  }
  waiting = std::move(later);
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a->due_time != b->due_time ? a->due_time < b->due_time : a->order < b->order;
  });
  for (const auto& w : due) {
    // An earlier call of this pass may have destroyed or cancelled this one.
    if (w->cancelled || w->host.Get() == nullptr) continue;
    try {
      w->call();
    } catch (...) {
      async::ReportUnhandledError(std::current_exception());
    }
  }
}

}  // namespace bc::engine
