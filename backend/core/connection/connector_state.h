#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/core/connection/auth_token_provider.h"
#include "backend/core/connection/backend_connection.h"
#include "backend/core/connection/callback_events.h"
#include "backend/core/connection/connector.h"
#include "backend/core/connection/wake_signal.h"
#include "backend/core/protocol/nim_web_socket_close_description.h"
#include "backend/core/protocol/rpc_envelopes.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task_completion_source.h"
#include "platform/net/websocket_client.h"

namespace bc::backend {

// What a call got: the server's answer text, or the error text of a code the
// connection made itself (a failed send, a lost socket, a time-out), which
// then rides beside it so no server text is ever taken for a local code.
struct CallAnswer {
  std::string text;
  std::optional<NimbrelErrorCode> local;

  static CallAnswer Local(NimbrelErrorCode code);
};

using Completion = async::TaskCompletionSource<CallAnswer>;

// A call waiting to be sent, with the completion its caller waits on.
struct PendingCall {
  NimWebSocketRpcRequest request;
  Completion response;
};

// The completions of sent calls, oldest first, shared by the two loops of one
// connection.
class ResponseQueue {
 public:
  void Push(Completion completion);
  std::optional<Completion> TryPop();
  // Answers every completion taken out with the local code `code`.
  void FailAll(NimbrelErrorCode code);
  WakeTicket NextPush() const { return pushed_.Next(); }

 private:
  std::mutex mutex_;
  std::deque<Completion> completions_;
  WakeSignal pushed_;
};

// The cancellation sources of a connection, each renewable while the loops
// read it.
enum class Lifetime { ActiveClose, PassiveClose, Release, WebSocket };

// Everything the connector and its loops share. The loops hold it by
// shared_ptr, so it outlives the Connector object while they wind down.
struct Connector::State : std::enable_shared_from_this<Connector::State> {
  State(std::shared_ptr<IAuthTokenProvider> auth, async::TimerService& timers, net::WebSocketOptions socket_options);

  // --- shared values ---
  std::shared_ptr<IAuthTokenProvider> auth;
  async::TimerService& timers;
  const net::WebSocketOptions socket_options;

  std::shared_ptr<net::WebSocketClient> Socket() const;
  void SetSocket(std::shared_ptr<net::WebSocketClient> socket);
  bool IsSocketOpen() const;

  std::shared_ptr<const ILogger> Log() const;
  void SetLogger(std::shared_ptr<ILogger> logger);

  // 0 none; 1 claimed (or releasing for idleness); 2 the other loop parked.
  std::atomic<std::int64_t> reconnect_counter{0};
  WakeSignal counter_moved;
  void SetCounter(std::int64_t value);
  // Moves the counter from 0 to 1; false when another claim came first.
  bool ClaimCounter();

  std::atomic<async::Duration::rep> last_ping_send{0};
  std::atomic<async::Duration::rep> last_ping_receive{0};
  std::atomic<async::Duration::rep> last_game_request{0};
  async::TimePoint Stamp(const std::atomic<async::Duration::rep>& stamp) const;
  void SetStamp(std::atomic<async::Duration::rep>& stamp, async::TimePoint time);

  std::atomic<std::int32_t> disable_ping_pong{0};
  std::atomic<bool> release_connection{true};
  std::atomic<std::int32_t> threshold{50};

  // The cache is written by InitializeAsync (before the loops start); read
  // under the lock.
  ReconnectCache Cache() const;
  void UpdateCache(const std::function<void(ReconnectCache&)>& change);
  CallbackEvents Events() const;
  void SetEvents(CallbackEvents events);

  async::CancellationToken Token(Lifetime which) const;
  bool IsCancelled(Lifetime which) const;
  void Cancel(Lifetime which);
  // A fresh source in place of the old one (which stays as it is).
  void Renew(Lifetime which);

  // --- calls not yet sent ---
  void PushCall(PendingCall call);
  std::optional<PendingCall> TryPopCall();
  bool HasCalls() const;
  WakeTicket NextCallPush() const { return call_pushed_.Next(); }
  // Answers every unsent call with the error text of `code`.
  void FlushCalls(NimbrelErrorCode code);

  // The response queue of the running loops; replaced by StartWebSocketTask.
  std::shared_ptr<ResponseQueue> Responses() const;
  void SetResponses(std::shared_ptr<ResponseQueue> queue);

  // --- loops ---
  std::atomic<bool> send_running{false};
  std::atomic<bool> receive_running{false};
  async::Task<void> send_task;
  async::Task<void> receive_task;
  std::mutex loops_mutex;
  // A task that ends, on any thread, once `loop` has ended and `running` is
  // cleared.
  async::Task<void> Track(std::atomic<bool>& running, async::Task<void> loop);

  // Queues `envelope` for the send loop and waits for its answer at most the
  // connect time-out: the answer's text, a locally made error text, or 18
  // when the time-out came first (the call stays queued; the order rule
  // consumes its late answer).
  async::Task<CallAnswer> CallAsync(NimWebSocketRpcRequest envelope);

  // Implemented beside the concept each belongs to.
  async::Task<bool> ConnectWebSocketAsync(std::int32_t timeout_sec, std::string host, async::CancellationToken token);
  void StartWebSocketTask();
  void StartReceiveLoop(std::shared_ptr<ResponseQueue> queue);
  async::Task<void> SendLoopAsync(std::shared_ptr<ResponseQueue> queue);
  async::Task<void> ReceiveLoopAsync(std::shared_ptr<ResponseQueue> queue);
  async::Task<void> DispatchAsync(ResponseQueue& queue, NimWebSocketRpcResponse envelope);
  async::Task<bool> OnReceiveFailureAsync(ResponseQueue& queue, std::string_view message);
  async::Task<bool> OnCloseFrameAsync(ResponseQueue& queue, const std::string& description);

  // Keep-alive and idle release (the send loop's idle checks).
  bool PingPong();
  std::optional<async::Duration> NextIdleCheckIn() const;
  bool ReleaseIsDue() const;
  // true: the send loop goes on; false: it ends.
  async::Task<bool> ReleaseIdleConnectionAsync(std::shared_ptr<ResponseQueue> queue);

  // Reconnect hand-over.
  // `cancel_socket`: cancels the socket's I/O right after the claim, so that
  // the other loop's failure joins this reason's reconnect.
  async::Task<bool> TryReconnectAsync(NimWebSocketCloseDescription reason, bool cancel_socket = false);
  async::Task<void> WaitIfReconnectingAsync();
  async::Task<bool> ReconnectAsync(TimeoutOption option);
  async::Task<bool> ConnectToServerAsync(std::int32_t timeout_sec, std::string id_token);
  void CloseHandler(NimWebSocketCloseDescription reason, bool will_reconnect);
  void ReconnectHandler(NimbrelErrorCode code);
  bool WillReconnect(NimWebSocketCloseDescription reason) const;

  // Closes the current socket normally (1000, no description); failures and
  // the absence of a socket are ignored.
  async::Task<void> CloseSocketQuietlyAsync();

  // Cancels the close, closes the socket and waits for both loops.
  async::Task<void> StopLoopsAsync();
  // StopLoopsAsync, then drops the unsent calls unanswered (a client close).
  async::Task<void> EndLoopsAsync();
  bool LoopsRunning();

 private:
  std::shared_ptr<net::WebSocketClient> socket_;
  std::shared_ptr<ResponseQueue> responses_;

  mutable std::mutex mutex_;
  std::shared_ptr<ILogger> logger_;
  ReconnectCache cache_;
  CallbackEvents events_{nullptr, nullptr};
  std::shared_ptr<async::CancellationTokenSource> sources_[4];

  mutable std::mutex calls_mutex_;
  std::deque<PendingCall> calls_;
  WakeSignal call_pushed_;
};

// {"errorCode":N}: the answer the connection makes itself, read like a
// server's.
std::string ErrorText(NimbrelErrorCode code);

}  // namespace bc::backend
