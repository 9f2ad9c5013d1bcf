/*
 * Replaces a broken socket with a new, logged-in one while both loops keep off it. One loop claims
 * the counter in TryReconnectAsync and the other parks in WaitIfReconnectingAsync; ReconnectAsync
 * then runs the attempts, each one a ConnectToServerAsync. Setting the counter back to zero lets
 * the parked loop go on. The handlers at the end flush unsent calls and raise the game's events.
 */
#include <chrono>
#include <string>
#include <vector>

#include "backend/core/connection/connector_state.h"
#include "backend/core/connection/login_envelope.h"
#include "backend/core/connection/reconnect_attempts.h"
#include "backend/core/connection/reconnect_login.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/with_cancellation.h"

namespace bc::backend {

async::Task<bool> Connector::State::TryReconnectAsync(NimWebSocketCloseDescription reason, bool cancel_socket) {
  auto self = shared_from_this();
  // Claimed before the socket is cancelled, so the other loop's resulting failure finds the claim
  // taken and does not start a second reconnect.
  const bool claimed = self->ClaimCounter();
  if (cancel_socket) self->Cancel(Lifetime::WebSocket);
  // The loser returns true while the winner's reconnect is still running; its loop then goes round
  // and parks.
  if (!claimed) co_return !self->IsCancelled(Lifetime::Release) && self->reconnect_counter.load() > 0;
  self->CloseHandler(reason, self->WillReconnect(reason));
  // Until the other loop parks (or has ended, or the client closes).
  while (self->reconnect_counter.load() != 2 && !self->IsCancelled(Lifetime::ActiveClose)) {
    // Taken before the counter is read again, so a move between the check and the wait is not
    // missed.
    auto moved = self->counter_moved.Next();
    if (self->reconnect_counter.load() == 2) break;
    // The other loop has ended: nobody will park.
    if (!self->send_running.load() || !self->receive_running.load()) break;
    auto waiting = WaitForWakeAsync({moved}, self->timers, std::nullopt, {self->Token(Lifetime::ActiveClose)});
    co_await waiting;
  }
  auto reconnecting = self->ReconnectAsync(self->Cache().connect);
  co_return co_await reconnecting;
}

async::Task<void> Connector::State::WaitIfReconnectingAsync() {
  auto self = shared_from_this();
  if (self->reconnect_counter.load() <= 0) co_return;
  self->reconnect_counter.fetch_add(1);
  self->counter_moved.Notify();
  while (true) {
    auto moved = self->counter_moved.Next();
    // A close or an idle release also ends the parking, with the counter possibly still above
    // zero; callers must check ActiveClose themselves afterwards.
    if (self->IsCancelled(Lifetime::ActiveClose) || self->IsCancelled(Lifetime::Release)) co_return;
    if (self->reconnect_counter.load() <= 0) co_return;
    auto waiting = WaitForWakeAsync({moved}, self->timers, std::nullopt,
                                    {self->Token(Lifetime::ActiveClose), self->Token(Lifetime::Release)});
    co_await waiting;
  }
}

async::Task<bool> Connector::State::ReconnectAsync(TimeoutOption option) {
  auto self = shared_from_this();
  // Nothing sent on the old socket is answered on a new one.
  if (const auto responses = self->Responses()) {
    responses->FailAll(NimbrelErrorCode::RequestFailedByNetworkIssue);
  }
  bool connected = false;
  // Zero retries means no attempt at all: the connection is closed and false is returned.
  if (option.retryCount == 0) {
    self->Cancel(Lifetime::ActiveClose);
  } else {
    std::string cached = self->Cache().idToken;
    ReconnectAttempt attempt = [self, option](std::string id_token) {
      return self->ConnectToServerAsync(option.timeoutSec, std::move(id_token));
    };
    ReconnectOutcome outcome = ReconnectOutcome::GaveUp;
    try {
      auto attempts = RunReconnectAttemptsAsync(option, cached, *self->auth, self->timers, std::move(attempt),
                                                self->Token(Lifetime::ActiveClose));
      outcome = co_await attempts;
    } catch (...) {
      // A throw caused by the client's own close is not a failed reconnect, so it must not raise
      // the FailedConnect event below.
      outcome = self->IsCancelled(Lifetime::ActiveClose) ? ReconnectOutcome::Cancelled : ReconnectOutcome::GaveUp;
    }
    // Written back so that a token replaced during the attempts serves the next reconnect.
    self->UpdateCache([&cached](ReconnectCache& cache) { cache.idToken = cached; });
    connected = outcome == ReconnectOutcome::Connected;
    if (outcome == ReconnectOutcome::GaveUp) {
      self->Cancel(Lifetime::ActiveClose);
      // A refused last login leaves its socket open; the connection is over.
      if (const auto socket = self->Socket()) socket->Abort();
      self->ReconnectHandler(NimbrelErrorCode::FailedConnect);
    }
  }
  // The source is renewed before the counter drops to zero, because a parked loop resumes at zero
  // and would otherwise pick up a cancelled token.
  self->Renew(Lifetime::WebSocket);
  self->SetCounter(0);
  co_return connected;
}

async::Task<bool> Connector::State::ConnectToServerAsync(std::int32_t timeout_sec, std::string id_token) {
  auto self = shared_from_this();
  const auto cache = self->Cache();
  // The whole attempt is bounded: a silent server fails it.
  async::CancellationTokenSource limit(async::FromSeconds(timeout_sec), self->timers);
  // Either the time limit or the client's close ends the attempt, whichever comes first.
  auto bounded = async::CancellationTokenSource::CreateLinkedTokenSource(
      {limit.Token(), self->Token(Lifetime::ActiveClose)});
  const auto token = bounded.Token();
  try {
    auto connecting = self->ConnectWebSocketAsync(timeout_sec, cache.host, token);
    if (!co_await connecting) co_return false;
    auto reading = async::WithCancellation(MakeReconnectContextAsync(self->auth->AccountId(), std::move(id_token)),
                                           token);
    const AccountContext context = co_await reading;
    const auto socket = self->Socket();
    // The login goes straight to the socket. The send loop is parked or busy with this very
    // reconnect, so a queued call would not be sent before the counter drops.
    auto login = LoginOnFreshSocketAsync(*socket, MakeLoginEnvelope(context, cache), self->threshold.load(),
                                         self->Events(), token);
    if (!co_await login) co_return false;
  } catch (const std::exception& error) {
    std::string line("Reconnect Failed. ");
    line += error.what();
    self->Log()->InternalError(line);
    co_return false;
  }
  self->ReconnectHandler(NimbrelErrorCode::Success);
  // The time spent offline must not count as missing Pongs, or the first idle check could break
  // the new connection.
  self->SetStamp(self->last_ping_receive, self->timers.Now());
  // The client may have closed during the login; the fresh socket is then closed again and the
  // attempt counts as failed.
  if (!self->IsCancelled(Lifetime::ActiveClose)) co_return true;
  auto closing = self->CloseSocketQuietlyAsync();
  co_await closing;
  co_return false;
}

bool Connector::State::WillReconnect(NimWebSocketCloseDescription reason) const {
  const auto cache = Cache();
  switch (reason) {
    case NimWebSocketCloseDescription::NetworkError:
    case NimWebSocketCloseDescription::NoPingPong:
    case NimWebSocketCloseDescription::ServerRevisionChanged:
      // Matches ReconnectAsync: with a retryCount of 0 the game is told that no reconnect follows,
      // and none is tried.
      return cache.connect.retryCount > 0;
    case NimWebSocketCloseDescription::ConnectionReleased:
      return cache.releaseConnection.retryCount > 0;
    default:
      // A final server close: no reconnect follows.
      return false;
  }
}

void Connector::State::CloseHandler(NimWebSocketCloseDescription reason, bool will_reconnect) {
  FlushCalls(NimbrelErrorCode::OperationAborted);
  // The client ended the connection itself: nothing to tell.
  if (IsCancelled(Lifetime::ActiveClose) && !IsCancelled(Lifetime::PassiveClose)) return;
  Events().RaiseDisconnect(reason, will_reconnect);
}

void Connector::State::ReconnectHandler(NimbrelErrorCode code) {
  // On success the calls queued during the attempts stay, and the send loop sends them on the new
  // socket.
  if (code != NimbrelErrorCode::Success) FlushCalls(NimbrelErrorCode::OperationAborted);
  Events().RaiseReconnect(code);
}

}  // namespace bc::backend
