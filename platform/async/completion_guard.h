#pragma once

#include <memory>
#include <utility>

namespace bc::async::detail {

// Shared by the copies of a callback that some service holds: when the last
// copy goes away (fired, canceled or dropped by a service shutting down)
// `on_drop` runs once. Waits use it so that a dropped wait cancels its task
// instead of leaving its awaiter suspended forever.
template <typename OnDrop>
class CompletionGuard {
 public:
  explicit CompletionGuard(OnDrop on_drop) : on_drop_(std::move(on_drop)) {}
  CompletionGuard(const CompletionGuard&) = delete;
  CompletionGuard& operator=(const CompletionGuard&) = delete;
  ~CompletionGuard() { on_drop_(); }

 private:
  OnDrop on_drop_;
};

template <typename OnDrop>
std::shared_ptr<CompletionGuard<OnDrop>> MakeCompletionGuard(OnDrop on_drop) {
  return std::make_shared<CompletionGuard<OnDrop>>(std::move(on_drop));
}

}  // namespace bc::async::detail
