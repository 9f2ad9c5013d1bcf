#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

#include "platform/async/flow_context.h"

namespace bc::async {

// A value local to the logical flow of control rather than to a thread: the
// continuations of awaited tasks, tasks started by the flow and work posted by
// it see the value; a value set inside an awaited task is not seen by its
// caller once that task has suspended or returned.
template <typename T>
class AsyncLocal {
 public:
  AsyncLocal() : key_(NextKey()) {}
  AsyncLocal(const AsyncLocal&) = delete;
  AsyncLocal& operator=(const AsyncLocal&) = delete;

  // The flow's value, or none when the flow never set one.
  std::optional<T> Get() const {
    const FlowContextPtr flow = CurrentFlow();
    if (!flow) return std::nullopt;
    const auto it = flow->GetValues().find(key_);
    if (it == flow->GetValues().end() || !it->second) return std::nullopt;
    return *static_cast<const T*>(it->second.get());
  }

  void Set(T value) { Store(std::make_shared<const T>(std::move(value))); }
  void Clear() { Store(nullptr); }

 private:
  static FlowContext::Key NextKey() {
    static std::atomic<FlowContext::Key> last{0};
    return ++last;
  }

  void Store(std::shared_ptr<const T> value) {
    const FlowContextPtr flow = CurrentFlow();
    FlowContext::Values values = flow ? flow->GetValues() : FlowContext::Values{};
    if (value) {
      values[key_] = std::move(value);
    } else {
      values.erase(key_);
    }
    SetCurrentFlow(std::make_shared<const FlowContext>(std::move(values)));
  }

  FlowContext::Key key_;
};

}  // namespace bc::async
