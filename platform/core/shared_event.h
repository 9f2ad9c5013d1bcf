#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/event.h"

namespace bc::core {

// A multicast event that may be subscribed and unsubscribed from any
// thread: the handler list is immutable and replaced whole by an atomic
// compare-and-swap, so a raise runs the list it found, lock-free, in
// subscription order.
template <typename... Args>
class SharedEvent {
 public:
  using Handler = std::function<void(Args...)>;

  HandlerId Add(Handler handler) {
    const HandlerId id = next_id_.fetch_add(1) + 1;
    auto entry = std::make_shared<const Entry>(Entry{id, std::move(handler)});
    Update([&](List& list) { list.push_back(entry); });
    return id;
  }

  bool Remove(HandlerId id) {
    bool removed = false;
    Update([&](List& list) {
      removed = false;
      for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->id == id) {
          list.erase(it);
          removed = true;
          return;
        }
      }
    });
    return removed;
  }

  void Clear() {
    Update([](List& list) { list.clear(); });
  }

  std::size_t Count() const { return handlers_.load()->size(); }

  void operator()(Args... args) const {
    const auto list = handlers_.load();
    for (const auto& entry : *list) entry->handler(args...);
  }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
  };
  using List = std::vector<std::shared_ptr<const Entry>>;

  template <typename Change>
  void Update(Change change) {
    auto current = handlers_.load();
    for (;;) {
      auto next = std::make_shared<List>(*current);
      change(*next);
      std::shared_ptr<const List> replacement = std::move(next);
      if (handlers_.compare_exchange_weak(current, replacement)) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> handlers_{std::make_shared<const List>()};
  std::atomic<HandlerId> next_id_{0};
};

}  // namespace bc::core
