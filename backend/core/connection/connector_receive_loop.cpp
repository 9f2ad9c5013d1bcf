/*
 * Reads messages from the current socket until the connection ends, and sorts each result into
 * failure, close frame or envelope. Envelopes go to DispatchAsync; the other two handlers settle
 * the calls still waiting in the response queue and decide whether to reconnect. Their result
 * tells the loop whether to go on, and a loop that goes on parks first if a reconnect is under
 * way.
 */
#include <exception>
#include <string>
#include <vector>

#include "backend/core/connection/connector_state.h"
#include "backend/core/connection/incoming_message.h"
#include "platform/async/switch_to.h"
#include "platform/async/thread_pool.h"

namespace bc::backend {

async::Task<void> Connector::State::ReceiveLoopAsync(std::shared_ptr<ResponseQueue> queue) {
  auto self = shared_from_this();
  co_await async::SwitchTo(async::ThreadPool::Shared());
  try {
    MessageReader reader;
    while (!self->IsCancelled(Lifetime::ActiveClose)) {
      auto parking = self->WaitIfReconnectingAsync();
      co_await parking;
      if (self->IsCancelled(Lifetime::ActiveClose)) {
        // The client's close: what was sent gets no answer any more.
        queue->FailAll(NimbrelErrorCode::OperationAborted);
        break;
      }
      // Fetched anew on each pass, as is the token below, because a reconnect replaces the socket
      // and renews the WebSocket source.
      const auto socket = self->Socket();
      std::optional<IncomingMessage> message;
      std::string failure;
      try {
        if (!socket) throw net::WebSocketException("No socket is open.");
        auto receiving = reader.ReceiveAsync(*socket, self->Token(Lifetime::WebSocket));
        message = co_await receiving;
      } catch (const std::exception& error) {
        // Socket failures, cancellation, oversize and undecodable frames alike.
        failure = error.what();
      }
      bool goes_on = true;
      // An empty message means the read threw; the handlers' false ends the loop.
      if (!message) {
        auto failing = self->OnReceiveFailureAsync(*queue, failure);
        goes_on = co_await failing;
      } else if (message->is_close) {
        auto closing = self->OnCloseFrameAsync(*queue, message->close_description);
        goes_on = co_await closing;
      } else {
        auto dispatching = self->DispatchAsync(*queue, std::move(message->envelope));
        co_await dispatching;
      }
      if (!goes_on) break;
    }
  } catch (...) {
    self->Log()->InternalError("recv task error.", std::nullopt, std::current_exception());
  }
}

async::Task<bool> Connector::State::OnReceiveFailureAsync(ResponseQueue& queue, std::string_view message) {
  auto self = shared_from_this();
  // Our own idle close.
  if (self->IsCancelled(Lifetime::Release)) co_return false;
  // Stops a send still pending on the broken socket, so that the send loop notices the failure
  // too.
  self->Cancel(Lifetime::WebSocket);
  const bool closing = self->IsCancelled(Lifetime::ActiveClose);
  if (!closing) {
    std::string line("WebSocket Receive::common and temporary error occurred. ");
    line += message;
    self->Log()->InternalInfo(line);
  }
  // Sent calls are settled before any reconnect, since their answers cannot arrive on another
  // socket. The code tells callers whether the client closed or the network failed.
  queue.FailAll(closing ? NimbrelErrorCode::OperationAborted : NimbrelErrorCode::RequestFailedByNetworkIssue);
  if (closing) co_return false;
  auto reconnecting = self->TryReconnectAsync(NimWebSocketCloseDescription::NetworkError);
  co_return co_await reconnecting;
}

async::Task<bool> Connector::State::OnCloseFrameAsync(ResponseQueue& queue, const std::string& description) {
  auto self = shared_from_this();
  if (self->IsCancelled(Lifetime::Release)) co_return false;
  if (self->IsCancelled(Lifetime::ActiveClose)) {
    queue.FailAll(NimbrelErrorCode::OperationAborted);
    co_return false;
  }
  const auto reason = TryParseCloseDescription(description);
  // A description can parse to a value outside the enum; it has no name and is handled like one
  // that did not parse.
  const bool named = reason && core::EnumName(*reason).has_value();
  if (!named) {
    // A close that names no reason is taken as a broken connection.
    std::string failure("The server closed with an unknown reason: ");
    failure += description;
    auto failing = self->OnReceiveFailureAsync(queue, failure);
    co_return co_await failing;
  }
  if (*reason == NimWebSocketCloseDescription::NoPingPong ||
      *reason == NimWebSocketCloseDescription::ServerRevisionChanged) {
    queue.FailAll(NimbrelErrorCode::RequestFailedByNetworkIssue);
    // Passing true cancels the WebSocket source once the reconnect is claimed, which gets the send
    // loop off the old socket.
    auto reconnecting = self->TryReconnectAsync(*reason, true);
    co_return co_await reconnecting;
  }
  // The server ended the connection for good.
  auto closing = self->CloseSocketQuietlyAsync();
  co_await closing;
  self->Cancel(Lifetime::ActiveClose);
  // CloseHandler stays silent when only ActiveClose is cancelled, as that marks a close by the
  // client. Cancelling PassiveClose as well, before the handler runs, is what lets the game hear
  // of a server close.
  self->Cancel(Lifetime::PassiveClose);
  self->Cancel(Lifetime::WebSocket);
  queue.FailAll(NimbrelErrorCode::OperationAborted);
  // Whatever the reason says, nothing follows a final close.
  self->CloseHandler(*reason, false);
  co_return false;
}

}  // namespace bc::backend
