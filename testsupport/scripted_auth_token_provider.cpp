/*
 * Answers reconnect reissues from outcomes queued beforehand, taking one from the front per call.
 * The mutex guards the queue, the count and the record of tokens; the answering task is made after
 * it is released, so no completion runs under the lock.
 */
#include "testsupport/scripted_auth_token_provider.h"

#include <memory>
#include <utility>

#include "platform/async/task_completion_source.h"

namespace bc::testsupport {

ScriptedAuthTokenProvider::ScriptedAuthTokenProvider(std::string account_id) : account_id_(std::move(account_id)) {}

void ScriptedAuthTokenProvider::QueueReissuedToken(std::string id_token) {
  const std::lock_guard lock(mutex_);
  outcomes_.push_back(backend::ReconnectReissue{true, std::move(id_token)});
}

void ScriptedAuthTokenProvider::QueueFailedReissue() {
  const std::lock_guard lock(mutex_);
  outcomes_.push_back(backend::ReconnectReissue{});
}

void ScriptedAuthTokenProvider::QueueHangingReissue() {
  const std::lock_guard lock(mutex_);
  // An empty optional in the queue means hang, which differs from an empty queue, where the
  // reissue fails at once.
  outcomes_.push_back(std::nullopt);
}

int ScriptedAuthTokenProvider::Reissues() const {
  const std::lock_guard lock(mutex_);
  return reissues_;
}

std::vector<std::string> ScriptedAuthTokenProvider::TokensHandedOut() const {
  const std::lock_guard lock(mutex_);
  return tokens_handed_out_;
}

std::string ScriptedAuthTokenProvider::AccountId() const { return account_id_; }

async::Task<backend::ReconnectReissue> ScriptedAuthTokenProvider::ReissueForReconnectAsync(
    async::CancellationToken token) {
  // Starts as a failure, which stands if nothing is queued.
  Outcome outcome = backend::ReconnectReissue{};
  {
    const std::lock_guard lock(mutex_);
    ++reissues_;
    if (!outcomes_.empty()) {
      outcome = std::move(outcomes_.front());
      outcomes_.pop_front();
    }
    // A call that arrives already cancelled still counts and uses up its outcome, but its token is
    // not recorded as handed out.
    if (outcome && outcome->Success && !token.IsCancellationRequested()) {
      tokens_handed_out_.push_back(outcome->IdToken);
    }
  }
  // Cancellation comes before the script: even a queued success is answered as a failure here.
  if (token.IsCancellationRequested()) return async::Task<backend::ReconnectReissue>::FromResult(backend::ReconnectReissue{});
  if (outcome) return async::Task<backend::ReconnectReissue>::FromResult(std::move(*outcome));

  // Keeps the pending answer and its cancellation registration together, so that one shared
  // pointer can hold both past the end of this method.
  struct Hanging {
    async::TaskCompletionSource<backend::ReconnectReissue> source;
    async::CancellationTokenRegistration registration;
  };
  auto hanging = std::make_shared<Hanging>();
  auto task = hanging->source.GetTask();
  // The callback captures the source alone; capturing `hanging` would let the registration's own
  // callback keep the registration alive.
  hanging->registration =
      token.Register([source = hanging->source] { source.TrySetResult(backend::ReconnectReissue{}); });
  // The registration lives as long as the task's answer is pending.
  task.OnCompleted([hanging] {});
  return task;
}

}  // namespace bc::testsupport
