#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/async/task.h"

namespace bc::async {

// The producer side of a Task: the first TrySet call wins, later ones return
// false. Copies share one task. When the last copy is dropped without a
// result the task ends canceled, so nobody awaits it forever.
template <typename T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : producer_(std::make_shared<Producer>()) {}

  Task<T> GetTask() const { return Task<T>(producer_->state); }

  template <typename U = T>
    requires(!std::is_void_v<T>)
  bool TrySetResult(U&& value) const {
    return producer_->state->TrySetResult(std::forward<U>(value));
  }

  bool TrySetResult() const
    requires std::is_void_v<T>
  {
    return producer_->state->TrySetResult();
  }

  // An OperationCanceledException ends the task canceled, anything else faulted.
  bool TrySetException(std::exception_ptr error) const {
    return producer_->state->TrySetException(std::move(error));
  }

  template <typename E>
    requires(!std::is_same_v<std::decay_t<E>, std::exception_ptr>)
  bool TrySetException(E&& error) const {
    return TrySetException(std::make_exception_ptr(std::forward<E>(error)));
  }

  bool TrySetCanceled() const { return producer_->state->TrySetCanceled(); }

 private:
  struct Producer {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    Producer() = default;
    Producer(const Producer&) = delete;
    Producer& operator=(const Producer&) = delete;
    ~Producer() { state->TrySetCanceled(); }
  };

  std::shared_ptr<Producer> producer_;
};

}  // namespace bc::async
