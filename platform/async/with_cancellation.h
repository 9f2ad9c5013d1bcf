/*
 * Races a task against a cancellation token over one completion source: the token callback and the
 * task's continuation both use the Try setters, so the first to arrive settles the result.
 */
#pragma once

#include <memory>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"

namespace bc::async {

// A task that follows `task` but ends canceled as soon as `token` is canceled;
// `task` itself runs on untouched.
template <typename T>
Task<T> WithCancellation(const Task<T>& task, CancellationToken token) {
  // A finished task wins over a token that is already canceled.
  if (!token.CanBeCanceled() || task.IsCompleted()) return task;
  if (token.IsCancellationRequested()) return Task<T>::FromCanceled();
  struct Link {
    TaskCompletionSource<T> source;
    CancellationTokenRegistration registration;
  };
  auto link = std::make_shared<Link>();
  Task<T> result = link->source.GetTask();
  // Captures the source, not the link: the link owns the registration, so capturing it could form
  // an ownership cycle. Registration precedes OnCompleted, whose callback disposes it.
  link->registration = token.Register([source = link->source] { source.TrySetCanceled(); });
  const auto& state = task.StatePtr();
  state->OnCompleted(
      [link, state] {
        if (state->Status() == TaskStatus::Succeeded) {
          if constexpr (std::is_void_v<T>) {
            link->source.TrySetResult();
          } else {
            link->source.TrySetResult(state->Result());
          }
        } else {
          link->source.TrySetException(state->Error());
        }
        link->registration.Dispose();
      },
      nullptr);
  return result;
}

}  // namespace bc::async
