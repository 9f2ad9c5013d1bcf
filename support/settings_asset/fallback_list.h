#pragma once

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace bc::support {

using FallbackId = std::uint64_t;

// Fallback loaders of one settings type, in subscription order. Subscribing
// and unsubscribing may happen on any thread; loads take a snapshot.
template <typename Function>
class FallbackList {
 public:
  FallbackId Subscribe(Function function) {
    std::lock_guard lock(mutex_);
    const FallbackId id = ++last_id_;
    entries_.emplace_back(id, std::move(function));
    return id;
  }

  bool Unsubscribe(FallbackId id) {
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == id) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  std::vector<Function> Snapshot() const {
    std::lock_guard lock(mutex_);
    std::vector<Function> functions;
    functions.reserve(entries_.size());
    for (const auto& entry : entries_) functions.push_back(entry.second);
    return functions;
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<FallbackId, Function>> entries_;
  FallbackId last_id_ = 0;
};

}  // namespace bc::support
