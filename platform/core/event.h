#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bc::core {

// Identifies one subscription; removal is by this identity.
using HandlerId = std::uint64_t;

// Names one handler of one subscriber: the object it belongs to and which of
// its handlers it is. A function object has no identity of its own, so this
// is what makes a second Add "the same handler" as the first. The empty key
// names nothing: every Add without a key is a subscription of its own. The
// key owns its name, since the event keeps it for the whole subscription.
struct HandlerKey {
  const void* owner = nullptr;
  std::string name;

  bool Empty() const { return owner == nullptr; }
  bool operator==(const HandlerKey& other) const = default;
};

// Multicast event: handlers run in subscription order. A handler added or
// removed while the event is raised takes effect from the next raise.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Adding under a key that is subscribed already drops that subscription
  // first, so the handler never runs twice and moves to the end of the order.
  HandlerId Add(Handler handler, HandlerKey key = {}) {
    if (!key.Empty()) Remove(key);
    const HandlerId id = ++last_id_;
    handlers_.push_back(Entry{id, std::move(key), std::move(handler)});
    return id;
  }

  bool Remove(HandlerId id) {
    return RemoveFirst([id](const Entry& entry) { return entry.id == id; });
  }

  bool Remove(const HandlerKey& key) {
    if (key.Empty()) return false;
    return RemoveFirst([&key](const Entry& entry) { return entry.key == key; });
  }

  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  std::size_t Count() const { return handlers_.size(); }

  void operator()(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot) entry.run(args...);
  }

  // Raises the event, handing what a handler throws to `on_error` so that the
  // handlers after it still run.
  void RaiseEach(const std::function<void(std::exception_ptr)>& on_error, Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot) {
      try {
        entry.run(args...);
      } catch (...) {
        on_error(std::current_exception());
      }
    }
  }

 private:
  struct Entry {
    HandlerId id;
    HandlerKey key;
    Handler run;
  };

  template <typename Match>
  bool RemoveFirst(Match match) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (match(*it)) {
        handlers_.erase(it);
        return true;
      }
    }
    return false;
  }

  std::vector<Entry> handlers_;
  HandlerId last_id_ = 0;
};

}  // namespace bc::core
