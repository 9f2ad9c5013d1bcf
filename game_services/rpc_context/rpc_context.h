#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "backend/core/log/logger_scope.h"
#include "backend/core/protocol/nimbrel_error_code.h"
#include "backend/core/protocol/rpc_marker.h"
#include "game_services/rpc/game_rpc.h"
#include "game_services/rpc_context/rpc_context_support.h"
#include "platform/async/frame_waits.h"
#include "platform/async/task.h"
#include "shell/Common/game_error_code.h"
#include "shell/Common/origin_response.h"
#include "shell/Frameworks/serialize_extension.h"
#include "shell/System/error_system.h"

namespace bc::game_services {

// Given the failure of a wrapped call before its Fatal (-1) answer.
using RpcExceptionCallback = std::function<void(std::exception_ptr)>;

// The one wrapper through which game code makes a game call of contract T.
// The caller's callback builds the request and awaits the sender; the
// wrapper runs it up to three times while the answer says the connection
// or the server is momentarily unavailable, logs the outcome, has the final
// answer presented, and turns any failure inside the call into a response
// with code Fatal. Main thread only.
template <backend::RpcContract T>
class RpcContext {
 public:
  RpcContext() = default;

  // The sender of T, asked of the backend client anew on every read (it
  // builds each sender once). A client not yet there is an
  // InvalidOperationException, which the wrapper turns into Fatal.
  std::shared_ptr<T> Rpc() const { return rpc_context_support::SenderOf<T>(); }

  // With the loading popup up from the start until just before the answer
  // is given back, on every path.
  template <typename F>
    requires std::invocable<F&, RpcContext<T>&>
  static async::Task<rpc_context_support::ResultOf<F, RpcContext<T>>> Start(RpcExceptionCallback exceptionCallback,
                                                                           F callback, bool skipHandle = false,
                                                                           bool responseCheck = false) {
    return Run<rpc_context_support::ResultOf<F, RpcContext<T>>>(std::move(exceptionCallback), std::move(callback),
                                                                skipHandle, responseCheck, true);
  }

  // Without the popup; the log line also shows the answer.
  template <typename F>
    requires std::invocable<F&, RpcContext<T>&>
  static async::Task<rpc_context_support::ResultOf<F, RpcContext<T>>> Start_Noloading(
      RpcExceptionCallback exceptionCallback, F callback, bool skipHandle = false, bool responseCheck = false) {
    return Run<rpc_context_support::ResultOf<F, RpcContext<T>>>(std::move(exceptionCallback), std::move(callback),
                                                                skipHandle, responseCheck, false);
  }

  static constexpr int kMaxAttempts = 3;
  static constexpr std::chrono::seconds kRetryWait{2};

  // Whether an answer with `code` is worth another attempt.
  static constexpr bool IsRetried(std::int32_t code) {
    using backend::NimbrelErrorCode;
    if (code == static_cast<std::int32_t>(NimbrelErrorCode::NotConnected)) return true;
    if (code == static_cast<std::int32_t>(shell::GameErrorCode::TryAgain)) return true;
    // A timed-out request may have been carried out all the same.
    if (code == static_cast<std::int32_t>(NimbrelErrorCode::ResponseTimeout)) return kRetrySafeOnTimeout<T>;
    return false;
  }

 private:
  template <typename TResult, typename F>
  static async::Task<TResult> Run(RpcExceptionCallback exceptionCallback, F callback, bool skipHandle,
                                  [[maybe_unused]] bool responseCheck, bool withLoading) {
    static_assert(std::derived_from<TResult, shell::OriginResponse> && std::default_initializable<TResult>,
                  "a wrapped call answers a game response");
    const std::string name(T::InterfaceName);
    if (withLoading) rpc_context_support::ShowLoading();
    TResult result{};
    std::exception_ptr failure;
    try {
      auto attempts = Attempts<TResult>(callback);
      result = co_await attempts;
      const auto logger = backend::LoggerScope::Current();
      if (withLoading) {
        logger->Info("Handling : " + name);
      } else {
        logger->Info("Handling : " + name + ", " + shell::SerializeExtension::ToJson(result));
      }
      if (!skipHandle) {
        auto presenting = shell::ErrorSystem::Handling(result);
        co_await presenting;
      }
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      try {
        if (exceptionCallback) exceptionCallback(failure);
      } catch (...) {
        if (withLoading) rpc_context_support::HideLoading();
        throw;
      }
      backend::LoggerScope::Current()->Error("rpc error : " + name, std::nullopt, failure);
      result = TResult{};
      result.errorCode = static_cast<std::int32_t>(shell::GameErrorCode::Fatal);
    }
    if (withLoading) rpc_context_support::HideLoading();
    co_return result;
  }

  // Up to three attempts, each followed by an unscaled, uncancellable wait
  // of two seconds when its answer is retried; the last answer is the result.
  template <typename TResult, typename F>
  static async::Task<TResult> Attempts(F& callback) {
    std::optional<TResult> response;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
      RpcContext<T> context;
      auto pending = rpc_context_support::AsOptional<TResult>(std::invoke(callback, context));
      response = co_await pending;
      if (!response) rpc_context_support::ThrowAbsentResponse(T::InterfaceName);
      if (!IsRetried(response->errorCode)) break;
      auto waiting = async::Delay(kRetryWait, async::DelayType::UnscaledDeltaTime);
      co_await waiting;
    }
    co_return std::move(*response);
  }
};

}  // namespace bc::game_services
