#pragma once

#include <coroutine>
#include <type_traits>
#include <utility>

#include "platform/async/flow_context.h"

namespace bc::async::detail {

template <typename A>
concept HasMemberCoAwait = requires(A&& a) { std::forward<A>(a).operator co_await(); };

template <typename A>
decltype(auto) GetAwaiter(A&& awaitable) {
  if constexpr (HasMemberCoAwait<A>) {
    return std::forward<A>(awaitable).operator co_await();
  } else {
    return std::forward<A>(awaitable);
  }
}

// Base of our coroutine promises. It carries the flow context (AsyncLocal
// values) across every co_await: the coroutine keeps its own flow while it
// runs and gives the resuming thread its own flow back whenever it suspends.
class FlowPromise {
 public:
  FlowPromise() : resumer_flow_(CurrentFlow()) {}

  // The flow the thread had when it last entered the coroutine.
  const FlowContextPtr& ResumerFlow() const noexcept { return resumer_flow_; }
  // For promises resumed directly rather than through an awaiter.
  void SetResumerFlow(FlowContextPtr flow) noexcept { resumer_flow_ = std::move(flow); }

  template <typename Awaiter>
  class FlowAwaiter {
   public:
    FlowAwaiter(Awaiter&& inner, FlowPromise* promise)
        : inner_(std::forward<Awaiter>(inner)), promise_(promise) {}

    bool await_ready() { return inner_.await_ready(); }

    template <typename Promise>
    auto await_suspend(std::coroutine_handle<Promise> handle) {
      // Once the inner awaiter has the handle another thread may resume and
      // even finish the coroutine, so nothing of this frame is touched after
      // the call: what is needed afterwards is copied first.
      own_flow_ = CurrentFlow();
      suspended_ = true;
      FlowContextPtr resumer_flow = promise_->resumer_flow_;
      using Result = decltype(inner_.await_suspend(handle));
      if constexpr (std::is_void_v<Result>) {
        inner_.await_suspend(handle);
        SetCurrentFlow(std::move(resumer_flow));
      } else if constexpr (std::is_same_v<Result, bool>) {
        if (!inner_.await_suspend(handle)) {
          suspended_ = false;
          return false;
        }
        SetCurrentFlow(std::move(resumer_flow));
        return true;
      } else {
        auto next = inner_.await_suspend(handle);
        SetCurrentFlow(std::move(resumer_flow));
        return next;
      }
    }

    decltype(auto) await_resume() {
      if (suspended_) {
        promise_->resumer_flow_ = CurrentFlow();
        SetCurrentFlow(std::move(own_flow_));
        suspended_ = false;
      }
      return inner_.await_resume();
    }

   private:
    Awaiter inner_;
    FlowPromise* promise_;
    FlowContextPtr own_flow_;
    bool suspended_ = false;
  };

  template <typename A>
  auto await_transform(A&& awaitable) {
    using Awaiter = decltype(GetAwaiter(std::forward<A>(awaitable)));
    return FlowAwaiter<Awaiter>(GetAwaiter(std::forward<A>(awaitable)), this);
  }

 private:
  FlowContextPtr resumer_flow_;
};

}  // namespace bc::async::detail
