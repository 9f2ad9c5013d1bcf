#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace bc::core {

// Identifies one subscription; removal is by this identity.
using HandlerId = std::uint64_t;

// Multicast event: handlers run in subscription order. A handler added or
// removed while the event is raised takes effect from the next raise.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  HandlerId Add(Handler handler) {
    const HandlerId id = ++last_id_;
    handlers_.emplace_back(id, std::move(handler));
    return id;
  }

  bool Remove(HandlerId id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->first == id) {
        handlers_.erase(it);
        return true;
      }
    }
    return false;
  }

  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  std::size_t Count() const { return handlers_.size(); }

  void operator()(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot) entry.second(args...);
  }

 private:
  std::vector<std::pair<HandlerId, Handler>> handlers_;
  HandlerId last_id_ = 0;
};

}  // namespace bc::core
