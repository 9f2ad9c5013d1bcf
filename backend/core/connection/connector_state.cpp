#include "backend/core/connection/connector_state.h"

#include <utility>

#include "backend/core/protocol/base_response.h"
#include "backend/core/protocol/record_json.h"

namespace bc::backend {

std::string ErrorText(NimbrelErrorCode code) { return ToJsonText(BaseResponse(code)); }

CallAnswer CallAnswer::Local(NimbrelErrorCode code) { return {ErrorText(code), code}; }

void ResponseQueue::Push(Completion completion) {
  {
    std::lock_guard lock(mutex_);
    completions_.push_back(std::move(completion));
  }
  pushed_.Notify();
}

std::optional<Completion> ResponseQueue::TryPop() {
  std::lock_guard lock(mutex_);
  if (completions_.empty()) return std::nullopt;
  auto oldest = std::move(completions_.front());
  completions_.pop_front();
  return oldest;
}

void ResponseQueue::FailAll(NimbrelErrorCode code) {
  std::deque<Completion> taken;
  {
    std::lock_guard lock(mutex_);
    taken.swap(completions_);
  }
  const auto answer = CallAnswer::Local(code);
  for (const auto& completion : taken) completion.TrySetResult(answer);
}

Connector::State::State(std::shared_ptr<IAuthTokenProvider> auth_, async::TimerService& timers_,
                        net::WebSocketOptions socket_options_)
    : auth(std::move(auth_)), timers(timers_), socket_options(std::move(socket_options_)) {
  const auto now = timers.Now();
  SetStamp(last_ping_send, now);
  SetStamp(last_ping_receive, now);
  SetStamp(last_game_request, now);
  sources_[static_cast<int>(Lifetime::Release)] = std::make_shared<async::CancellationTokenSource>();
}

std::shared_ptr<net::WebSocketClient> Connector::State::Socket() const {
  std::lock_guard lock(mutex_);
  return socket_;
}

void Connector::State::SetSocket(std::shared_ptr<net::WebSocketClient> socket) {
  std::lock_guard lock(mutex_);
  socket_ = std::move(socket);
}

bool Connector::State::IsSocketOpen() const {
  const auto socket = Socket();
  return socket && socket->State() == net::WebSocketState::Open;
}

std::shared_ptr<const ILogger> Connector::State::Log() const {
  std::lock_guard lock(mutex_);
  if (logger_) return logger_;
  return Logger::Default();
}

void Connector::State::SetLogger(std::shared_ptr<ILogger> logger) {
  std::lock_guard lock(mutex_);
  logger_ = std::move(logger);
}

void Connector::State::SetCounter(std::int64_t value) {
  reconnect_counter.store(value);
  counter_moved.Notify();
}

bool Connector::State::ClaimCounter() {
  std::int64_t idle = 0;
  if (!reconnect_counter.compare_exchange_strong(idle, 1)) return false;
  counter_moved.Notify();
  return true;
}

async::TimePoint Connector::State::Stamp(const std::atomic<async::Duration::rep>& stamp) const {
  return async::TimePoint(async::Duration(stamp.load()));
}

void Connector::State::SetStamp(std::atomic<async::Duration::rep>& stamp, async::TimePoint time) {
  stamp.store(time.time_since_epoch().count());
}

ReconnectCache Connector::State::Cache() const {
  std::lock_guard lock(mutex_);
  return cache_;
}

void Connector::State::UpdateCache(const std::function<void(ReconnectCache&)>& change) {
  std::lock_guard lock(mutex_);
  change(cache_);
}

CallbackEvents Connector::State::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

void Connector::State::SetEvents(CallbackEvents events) {
  std::lock_guard lock(mutex_);
  events_ = std::move(events);
}

async::CancellationToken Connector::State::Token(Lifetime which) const {
  std::lock_guard lock(mutex_);
  const auto& source = sources_[static_cast<int>(which)];
  return source ? source->Token() : async::CancellationToken::None();
}

bool Connector::State::IsCancelled(Lifetime which) const {
  std::lock_guard lock(mutex_);
  const auto& source = sources_[static_cast<int>(which)];
  return source && source->IsCancellationRequested();
}

void Connector::State::Cancel(Lifetime which) {
  std::shared_ptr<async::CancellationTokenSource> source;
  {
    std::lock_guard lock(mutex_);
    source = sources_[static_cast<int>(which)];
  }
  // Outside the lock: the callbacks may read the sources again.
  if (source) source->Cancel();
}

void Connector::State::Renew(Lifetime which) {
  auto fresh = std::make_shared<async::CancellationTokenSource>();
  std::lock_guard lock(mutex_);
  sources_[static_cast<int>(which)] = std::move(fresh);
}

void Connector::State::PushCall(PendingCall call) {
  {
    std::lock_guard lock(calls_mutex_);
    calls_.push_back(std::move(call));
  }
  call_pushed_.Notify();
}

std::optional<PendingCall> Connector::State::TryPopCall() {
  std::lock_guard lock(calls_mutex_);
  if (calls_.empty()) return std::nullopt;
  auto oldest = std::move(calls_.front());
  calls_.pop_front();
  return oldest;
}

bool Connector::State::HasCalls() const {
  std::lock_guard lock(calls_mutex_);
  return !calls_.empty();
}

void Connector::State::FlushCalls(NimbrelErrorCode code) {
  std::deque<PendingCall> taken;
  {
    std::lock_guard lock(calls_mutex_);
    taken.swap(calls_);
  }
  const auto answer = CallAnswer::Local(code);
  for (const auto& call : taken) call.response.TrySetResult(answer);
}

std::shared_ptr<ResponseQueue> Connector::State::Responses() const {
  std::lock_guard lock(mutex_);
  return responses_;
}

void Connector::State::SetResponses(std::shared_ptr<ResponseQueue> queue) {
  std::lock_guard lock(mutex_);
  responses_ = std::move(queue);
}

}  // namespace bc::backend
