#include <exception>
#include <span>
#include <string>
#include <vector>

#include "backend/core/connection/connector_state.h"
#include "backend/core/crypto/frame_messages.h"
#include "backend/core/protocol/account_constant.h"
#include "backend/core/protocol/record_json.h"
#include "platform/async/switch_to.h"
#include "platform/async/thread_pool.h"

namespace bc::backend {
namespace {

net::WebSocketMessageType MessageTypeOf(FrameKind kind) {
  return kind == FrameKind::Text ? net::WebSocketMessageType::Text : net::WebSocketMessageType::Binary;
}

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

async::Task<void> Connector::State::SendLoopAsync(std::shared_ptr<ResponseQueue> queue) {
  auto self = shared_from_this();
  co_await async::SwitchTo(async::ThreadPool::Shared());
  try {
    while (!self->IsCancelled(Lifetime::ActiveClose)) {
      auto parking = self->WaitIfReconnectingAsync();
      co_await parking;
      if (self->IsCancelled(Lifetime::ActiveClose)) break;

      bool ended = false;
      while (auto call = self->TryPopCall()) {
        std::exception_ptr failure;
        try {
          if (call->request.methodInfo.InterfaceName() != AccountConstant::builtInRpcName) {
            self->SetStamp(self->last_game_request, self->timers.Now());
          }
          const OutgoingFrame frame = EncodeFrame(ToJsonText(call->request), self->threshold.load());
          const auto socket = self->Socket();
          if (!socket) throw net::WebSocketException("No socket is open.");
          // Queued before the send: sends are serial, so the order holds, and
          // an answer can never arrive ahead of its completion.
          queue->Push(call->response);
          auto sending = socket->SendAsync(std::as_bytes(std::span(frame.content)), MessageTypeOf(frame.kind),
                                           self->Token(Lifetime::WebSocket));
          co_await sending;
        } catch (...) {
          failure = std::current_exception();
        }
        if (!failure) continue;
        // A send failure: this call and every unsent one get the code now;
        // the sent ones get theirs from the receive loop.
        self->Cancel(Lifetime::WebSocket);
        const bool closing = self->IsCancelled(Lifetime::ActiveClose);
        if (!closing) {
          std::string message("WebSocket Send::common and temporary error occurred. ");
          message += MessageOf(failure);
          self->Log()->InternalInfo(message);
        }
        const auto code = closing ? NimbrelErrorCode::OperationAborted : NimbrelErrorCode::RequestFailedByNetworkIssue;
        call->response.TrySetResult(CallAnswer::Local(code));
        self->FlushCalls(code);
        if (closing) {
          ended = true;
          break;
        }
        auto reconnecting = self->TryReconnectAsync(NimWebSocketCloseDescription::NetworkError);
        if (!co_await reconnecting) {
          ended = true;
          break;
        }
      }
      if (ended) break;

      // Nothing to send: the idle checks.
      auto pushed = self->NextCallPush();
      auto moved = self->counter_moved.Next();
      if (self->reconnect_counter.load() > 0) continue;
      if (!self->IsCancelled(Lifetime::WebSocket) && !self->PingPong()) {
        // Claimed before the socket is cancelled, so the receive loop's
        // failure joins this reconnect instead of claiming its own.
        auto reconnecting = self->TryReconnectAsync(NimWebSocketCloseDescription::NoPingPong, true);
        if (co_await reconnecting) continue;
        break;
      }
      if (!self->IsCancelled(Lifetime::WebSocket) && self->ReleaseIsDue()) {
        auto releasing = self->ReleaseIdleConnectionAsync(queue);
        if (co_await releasing) continue;
        break;
      }
      if (self->HasCalls()) continue;
      std::optional<async::Duration> due;
      if (!self->IsCancelled(Lifetime::WebSocket)) {
        due = self->NextIdleCheckIn();
        if (due && *due <= async::Duration::zero()) continue;
      }
      // Wakes for a call, a counter move, the next check falling due, or the
      // socket's or the connection's end.
      std::vector<async::CancellationToken> ends{self->Token(Lifetime::ActiveClose)};
      if (due) ends.push_back(self->Token(Lifetime::WebSocket));
      auto waiting = WaitForWakeAsync({pushed, moved}, self->timers, due, std::move(ends));
      co_await waiting;
    }
  } catch (...) {
    self->Log()->InternalError("send task error", std::nullopt, std::current_exception());
  }
}

}  // namespace bc::backend
