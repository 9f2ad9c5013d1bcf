/*
 * Decides when an idle connection should ping, count as dead or be released, and carries out the
 * release. The send loop calls these checks when it has nothing to send, and sleeps for the time
 * NextIdleCheckIn gives. They compare stamps written by the loops, the dispatcher and the two
 * public switches at the end.
 */
#include <algorithm>
#include <chrono>
#include <string>

#include "backend/core/connection/connector.h"
#include "backend/core/connection/connector_state.h"
#include "backend/core/protocol/account_constant.h"
#include "platform/async/delay.h"

namespace bc::backend {
namespace {

constexpr auto kPingInterval = std::chrono::seconds(1);
// "More than" a span: the first tick past it.
constexpr async::Duration kTick{1};

}  // namespace

bool Connector::State::PingPong() {
  const auto now = timers.Now();
  // Strictly more than the interval, which is why NextIdleCheckIn adds one tick to its due times;
  // without it the loop would wake a moment too early and find nothing to do.
  if (now - Stamp(last_ping_send) > kPingInterval) {
    SetStamp(last_ping_send, now);
    NimWebSocketRpcRequest ping;
    ping.methodInfo = RpcMethodInformation(std::string(AccountConstant::builtInRpcName),
                                           std::string(AccountConstant::pingRequestName));
    // Nobody waits on it: the Pong dispatch consumes it in order.
    PushCall(PendingCall{std::move(ping), Completion()});
  }
  // Disabling only waives the overdue check; pings still go out.
  if (disable_ping_pong.load() > 0) return true;
  // The stamp may lie in the future: StartWebSocketTask sets it three seconds ahead. With a
  // timeout of 5 and no Pong, the check first fails after 8 seconds.
  return now - Stamp(last_ping_receive) <= async::FromSeconds(Cache().connect.timeoutSec);
}

bool Connector::State::ReleaseIsDue() const {
  const auto timeout = Cache().releaseConnection.timeoutSec;
  if (!release_connection.load() || timeout < 1) return false;
  return timers.Now() - Stamp(last_game_request) > async::FromSeconds(timeout);
}

std::optional<async::Duration> Connector::State::NextIdleCheckIn() const {
  const auto cache = Cache();
  auto due = Stamp(last_ping_send) + kPingInterval + kTick;
  if (disable_ping_pong.load() <= 0) {
    due = std::min(due, Stamp(last_ping_receive) + async::FromSeconds(cache.connect.timeoutSec) + kTick);
  }
  if (release_connection.load() && cache.releaseConnection.timeoutSec >= 1) {
    due = std::min(due, Stamp(last_game_request) + async::FromSeconds(cache.releaseConnection.timeoutSec) + kTick);
  }
  // Zero or negative when a check is already overdue; the send loop then runs its checks again
  // instead of sleeping.
  return due - timers.Now();
}

async::Task<bool> Connector::State::ReleaseIdleConnectionAsync(std::shared_ptr<ResponseQueue> queue) {
  auto self = shared_from_this();
  // Cancelled before the socket closes, so the receive loop reads the coming failure as our own
  // close and ends instead of reconnecting.
  self->Cancel(Lifetime::Release);
  if (!self->ClaimCounter()) {
    // A reconnect was claimed first; it takes over.
    self->Renew(Lifetime::Release);
    co_return true;
  }
  auto closing = self->CloseSocketQuietlyAsync();
  co_await closing;
  self->CloseHandler(NimWebSocketCloseDescription::ConnectionReleased,
                     self->WillReconnect(NimWebSocketCloseDescription::ConnectionReleased));
  async::Task<void> receive;
  {
    std::lock_guard lock(self->loops_mutex);
    receive = self->receive_task;
  }
  if (receive.IsValid()) co_await receive;
  // Whatever was sent and not answered will not be answered on this socket.
  queue->FailAll(NimbrelErrorCode::RequestFailedByNetworkIssue);

  const auto option = self->Cache().releaseConnection;
  bool goes_on = false;
  if (option.retryCount == 0) {
    self->Cancel(Lifetime::ActiveClose);
  } else {
    // Waits for demand: the next call reconnects.
    while (!self->IsCancelled(Lifetime::ActiveClose)) {
      // The signal is taken before HasCalls is tested, so a call pushed between the two still
      // wakes the wait.
      auto pushed = self->NextCallPush();
      if (self->HasCalls()) {
        auto reconnecting = self->ReconnectAsync(option);
        if (co_await reconnecting) {
          self->Renew(Lifetime::Release);
          self->StartReceiveLoop(queue);
          goes_on = true;
        }
        break;
      }
      auto waiting = WaitForWakeAsync({pushed}, self->timers, std::nullopt, {self->Token(Lifetime::ActiveClose)});
      co_await waiting;
    }
  }
  self->SetCounter(0);
  co_return goes_on;
}

void Connector::CheckPingPong(bool enable) {
  const auto log = state_->Log();
  if (enable) {
    // Time spent with the check disabled must not count as server silence.
    state_->SetStamp(state_->last_ping_receive, state_->timers.Now());
    auto current = state_->disable_ping_pong.load();
    // Disables are counted, so two of them need two enables. The exchange reloads current when
    // another thread got in between, and the count does not drop below zero: 2 becomes 1, 0 stays
    // 0.
    while (current > 0 && !state_->disable_ping_pong.compare_exchange_weak(current, current - 1)) {
    }
    const auto now_value = std::max(current - 1, 0);
    std::string message("decremented disablePingPong: ");
    message += std::to_string(now_value);
    log->InternalInfo(message);
  } else {
    const auto now_value = state_->disable_ping_pong.fetch_add(1) + 1;
    std::string message("incremented disablePingPong: ");
    message += std::to_string(now_value);
    log->InternalInfo(message);
  }
}

void Connector::ReleaseConnection(bool enable) {
  // Stamped before the flag is set, so the loop cannot see release enabled together with an old
  // stamp and close at once.
  if (enable) state_->SetStamp(state_->last_game_request, state_->timers.Now());
  state_->release_connection.store(enable);
}

}  // namespace bc::backend
