#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/event.h"

namespace bc::backend {

// A multicast list of asynchronous handlers. Handlers are added and removed
// one by one by the id Add returns; an empty list is allowed.
template <typename... Args>
class AsyncHandlers {
 public:
  using Handler = std::function<async::Task<void>(Args...)>;

  core::HandlerId Add(Handler handler) {
    const core::HandlerId id = ++last_id_;
    handlers_.emplace_back(id, std::move(handler));
    return id;
  }

  bool Remove(core::HandlerId id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->first == id) {
        handlers_.erase(it);
        return true;
      }
    }
    return false;
  }

  bool Empty() const { return handlers_.empty(); }
  std::size_t Count() const { return handlers_.size(); }

  // Runs the handlers in the order they were added, each awaited before the
  // next starts; a failing handler ends the call with its failure. The list
  // is copied first, so a handler that adds or removes one changes the next
  // call only.
  async::Task<void> Invoke(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot) co_await entry.second(args...);
  }

 private:
  std::vector<std::pair<core::HandlerId, Handler>> handlers_;
  core::HandlerId last_id_ = 0;
};

}  // namespace bc::backend
