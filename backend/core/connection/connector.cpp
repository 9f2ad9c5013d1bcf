/*
 * Carries the public calls of a connection over to a shared State that the send and receive loops
 * also hold. InitializeAsync stops old loops, fills the reconnect cache, opens the socket and
 * starts new loops; RequestLogin and RequestJsonAsync then queue envelopes through CallAsync and
 * wait for the matching answer. The coroutines copy state_ into a local first, so the state stays
 * alive while they are suspended. Shutdown works by cancelling lifetimes that the loops watch, and
 * the destructor blocks until the loops end or a deadline passes.
 */
#include "backend/core/connection/connector.h"

#include <chrono>
#include <atomic>
#include <future>
#include <vector>
#include <utility>

#include "backend/core/connection/connector_state.h"
#include "backend/core/connection/login_envelope.h"
#include "backend/core/protocol/record_json.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

constexpr std::int32_t kMinimumThreshold = 50;

core::Json CacheParameters(const ReconnectCache& cache) {
  // The id token stays out: log parameters are written out as they are.
  core::Json json = core::Json::object();
  json["host"] = cache.host;
  json["country"] = cache.country;
  json["connect"] = {{"retryCount", cache.connect.retryCount}, {"timeoutSec", cache.connect.timeoutSec}};
  json["releaseConnection"] = {{"retryCount", cache.releaseConnection.retryCount},
                               {"timeoutSec", cache.releaseConnection.timeoutSec}};
  // Absent optionals are written as null, so the logged object has the same keys whatever the
  // option held.
  json["userData"] = cache.userData ? core::Json(*cache.userData) : core::Json(nullptr);
  json["appVersion"] = cache.appVersion ? core::Json(cache.appVersion->ToString()) : core::Json(nullptr);
  json["appVersionState"] = cache.appVersionState ? core::Json(cache.appVersionState->ToString()) : core::Json(nullptr);
  core::Json parameters = core::Json::object();
  parameters["_reconnectCache"] = std::move(json);
  return parameters;
}

void ThrowTimeoutArgument(const char* message) {
  std::string text(message);
  text += " (Parameter 'timeoutSec')";
  throw core::ArgumentException(text);
}

}  // namespace

Connector::Connector(std::shared_ptr<IAuthTokenProvider> auth, async::TimerService& timers,
                     net::WebSocketOptions socket_options)
    : state_(std::make_shared<State>(std::move(auth), timers, std::move(socket_options))) {}

Connector::~Connector() {
  // ActiveClose goes first, so a loop that fails on the cancelled or aborted socket sees a wanted
  // close and does not start a reconnect.
  state_->Cancel(Lifetime::ActiveClose);
  state_->Cancel(Lifetime::WebSocket);
  if (const auto socket = state_->Socket()) socket->Abort();
  // The loops hold the state, but they also use the clock the owner gave us:
  // let them end before it may go. They end promptly once cancelled; a loop
  // started meanwhile (after an idle release) is waited for too.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Each pass takes a fresh snapshot of the tasks, because an idle release can put a new receive
  // task in place while the old one is being waited for. The passes share one deadline, so the
  // whole wait stays near five seconds.
  while (state_->LoopsRunning()) {
    std::vector<async::Task<void>> loops;
    {
      std::lock_guard lock(state_->loops_mutex);
      loops = {state_->send_task, state_->receive_task};
    }
    // Shared ownership matters after a timeout: a loop that ends late still runs its callback, and
    // must find the promise and the counter alive.
    auto ended = std::make_shared<std::promise<void>>();
    auto left = std::make_shared<std::atomic<int>>(static_cast<int>(loops.size()));
    for (const auto& loop : loops) {
      auto mark = [ended, left] {
        // fetch_sub returns the value before the subtraction. With two loops the first to end sees
        // 2 and does nothing, the second sees 1 and fulfils the promise.
        if (left->fetch_sub(1) == 1) ended->set_value();
      };
      // A loop that was never started counts as ended; otherwise the counter would not reach zero
      // and the wait would run to the deadline.
      if (!loop.IsValid()) {
        mark();
      } else {
        loop.StatePtr()->OnCompleted(mark, nullptr);
      }
    }
    if (ended->get_future().wait_until(deadline) == std::future_status::timeout) {
      state_->Log()->InternalError("The connection's loops did not end in time; they may outlive their clock.");
      break;
    }
  }
}

async::Task<NimbrelErrorCode> Connector::InitializeAsync(std::shared_ptr<ILogger> base_logger, LoginOption option) {
  auto state = state_;
  const bool released = state->IsCancelled(Lifetime::Release);
  const bool reconnecting = state->reconnect_counter.load() > 0;
  // An open socket alone is not enough to refuse: during a release or a reconnect it may be about
  // to go, so those cases fall through to a full restart.
  if (!released && !reconnecting && state->IsSocketOpen()) co_return NimbrelErrorCode::AlreadyConnected;
  // Released, mid-reconnect or winding down: the old loops end first, as a
  // close ends them; they read the sources that the new connection renews.
  if (state->LoopsRunning()) {
    auto stopping = state->StopLoopsAsync();
    co_await stopping;
  }
  // Left cancelled, this source would make the new receive loop take a socket failure for our own
  // idle close and end without reconnecting.
  if (state->IsCancelled(Lifetime::Release)) state->Renew(Lifetime::Release);

  // idToken is not touched here; it keeps its value until RequestLogin or a reconnect writes it.
  state->UpdateCache([&option](ReconnectCache& cache) {
    cache.host = option.host;
    cache.country = option.country;
    cache.connect = option.connect;
    cache.releaseConnection = option.releaseConnection;
    cache.userData = option.userData;
    cache.appVersion = option.AppVersion;
    cache.appVersionState = option.AppVersionState ? option.AppVersionState : LoginOption::CurrentAppVersion();
  });
  const auto cache = state->Cache();
  // Only 1 to 49 is raised to the minimum: 10 becomes 50, while 0, negative values and 200 pass
  // through unchanged.
  state->threshold.store(option.compressThresholdByte >= 1 && option.compressThresholdByte < kMinimumThreshold
                             ? kMinimumThreshold
                             : option.compressThresholdByte);
  if (cache.connect.timeoutSec < 3) ThrowTimeoutArgument("Too short connect timeout. Ping-pong interval is 1 second.");
  // Zero is let through because ReleaseIsDue treats it as idle release switched off. 1 to 4 and
  // negative values throw; 5 is the smallest positive value accepted.
  if (cache.releaseConnection.timeoutSec != 0 && cache.releaseConnection.timeoutSec <= 4) {
    ThrowTimeoutArgument("Too short release connection timeout causes performance slow down and bad user experience.");
  }

  if (!base_logger) base_logger = Logger::Default();
  auto logger = base_logger->CreateChild(std::string("Connector"), CacheParameters(cache));
  state->SetLogger(logger);
  state->SetEvents(CallbackEvents(option.callback, logger));

  auto connecting = state->ConnectWebSocketAsync(cache.connect.timeoutSec, cache.host, {});
  if (!co_await connecting) co_return NimbrelErrorCode::FailedConnect;

  // Calls left from an earlier connection must not ride the new one.
  state->FlushCalls(NimbrelErrorCode::OperationAborted);
  // The loops test ActiveClose before doing anything else and send with the WebSocket token, so
  // the sources must be renewed before the loops start, or they would end at once.
  state->Renew(Lifetime::ActiveClose);
  state->Renew(Lifetime::PassiveClose);
  state->Renew(Lifetime::WebSocket);
  state->StartWebSocketTask();
  co_return NimbrelErrorCode::Success;
}

async::Task<void> Connector::CloseAsync() {
  auto state = state_;
  auto ending = state->EndLoopsAsync();
  co_await ending;
}

async::Task<AccountResult> Connector::RequestLogin(AccountContext context) {
  auto state = state_;
  if (!state->IsSocketOpen()) co_return AccountResult(BaseResponse(NimbrelErrorCode::NotConnected), context);
  // Cached before the answer is known, so a reconnect that begins while the login is pending
  // already has these credentials.
  state->UpdateCache([&context](ReconnectCache& cache) { cache.idToken = context.credentials; });
  auto envelope = MakeLoginEnvelope(context, state->Cache());
  auto calling = state->CallAsync(std::move(envelope));
  const CallAnswer answer = co_await calling;
  // A local code means that the client itself settled the call, for example by a timeout or a
  // flush, so there is no server text to parse.
  if (answer.local) co_return AccountResult(BaseResponse(*answer.local), context);
  co_return ReadLoginAnswer(answer.text, context);
}

async::Task<std::optional<std::string>> Connector::RequestJsonAsync(RpcMethodInformation info,
                                                                    std::string request_json) {
  auto state = state_;
  // After an idle release the socket is closed on purpose. The call is queued anyway, because a
  // queued call is what wakes ReleaseIdleConnectionAsync to reconnect.
  if (!state->IsSocketOpen() && !state->IsCancelled(Lifetime::Release)) {
    co_return ErrorText(NimbrelErrorCode::NotConnected);
  }
  NimWebSocketRpcRequest envelope;
  envelope.methodInfo = std::move(info);
  envelope.requestJson = std::move(request_json);
  auto calling = state->CallAsync(std::move(envelope));
  CallAnswer answer = co_await calling;
  co_return std::move(answer.text);
}

// The loops wake on signals and timers, so there is no poll left to tune.
void Connector::SetDelay_Test(ConnectionLoopDelays) {}

bool Connector::IsConnected() const { return state_->IsSocketOpen(); }

bool Connector::IsSocketOpen() const { return state_->IsSocketOpen(); }

// Also true while an idle-released connection waits for demand, since the release holds the same
// counter until it ends.
bool Connector::IsReconnecting() const { return state_->reconnect_counter.load() > 0; }

}  // namespace bc::backend
