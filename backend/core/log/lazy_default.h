#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::backend {

// A process-wide value made once, on first use, under a lock. A failure to
// make it is kept and raised again on every later use. The registered reset
// forgets both, so that tests can make the value again (under other
// environment variables, other registered defaults).
template <typename T>
class LazyDefault {
 public:
  LazyDefault(std::string_view name, std::function<T()> make) : make_(std::move(make)) {
    core::RegisterStaticReset(name, [this] {
      std::lock_guard lock(mutex_);
      value_.reset();
      error_ = nullptr;
    });
  }
  LazyDefault(const LazyDefault&) = delete;
  LazyDefault& operator=(const LazyDefault&) = delete;

  T Get() {
    // A maker that asks for its own value would wait for itself.
    if (maker_.load() == std::this_thread::get_id()) {
      throw core::InvalidOperationException("The default's factory asked for the default it is making.");
    }
    std::lock_guard lock(mutex_);
    if (!value_ && !error_) {
      maker_.store(std::this_thread::get_id());
      try {
        value_.emplace(make_());
      } catch (...) {
        error_ = std::current_exception();
      }
      maker_.store(std::thread::id());
    }
    if (error_) std::rethrow_exception(error_);
    return *value_;
  }

 private:
  std::function<T()> make_;
  std::mutex mutex_;
  std::optional<T> value_;
  std::exception_ptr error_;
  std::atomic<std::thread::id> maker_{};
};

}  // namespace bc::backend
