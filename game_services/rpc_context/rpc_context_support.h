#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "backend/core/protocol/rpc_marker.h"
#include "platform/async/task.h"
#include "shell/Manager/managers.h"

namespace bc::game_services::rpc_context_support {

// The backend client's sender getter through the manager root; none is an
// InvalidOperationException naming `contract`.
backend::IRpcGetter& RpcGetterFor(std::string_view contract);
[[noreturn]] void ThrowNoSender(std::string_view contract);
[[noreturn]] void ThrowAbsentResponse(std::string_view contract);

template <backend::RpcContract T>
std::shared_ptr<T> SenderOf() {
  auto sender = RpcGetterFor(T::InterfaceName).template Get<T>();
  if (!sender) ThrowNoSender(T::InterfaceName);
  return sender;
}

void ShowLoading();
void HideLoading();

template <typename X>
struct TaskValue;
template <typename V>
struct TaskValue<async::Task<V>> {
  using type = V;
};
template <typename V>
struct Unwrapped {
  using type = V;
};
template <typename V>
struct Unwrapped<std::optional<V>> {
  using type = V;
};

// The response type a callback's task yields, absent or not.
template <typename F, typename Context>
using ResultOf =
    typename Unwrapped<typename TaskValue<std::invoke_result_t<F&, Context&>>::type>::type;

// A callback's task as one of an answer that may be absent.
template <typename TResult, typename V>
async::Task<std::optional<TResult>> AsOptional(async::Task<V> task) {
  std::optional<TResult> answer(co_await task);
  co_return answer;
}

}  // namespace bc::game_services::rpc_context_support
