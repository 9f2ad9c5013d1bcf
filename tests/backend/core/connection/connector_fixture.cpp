/*
 * Implements the shared set-up for connector tests: callbacks that record what the game would see,
 * and a fixture that wires a Connector to a fake server and a manual clock. Connector work needs
 * the main thread, which is the test thread, so every wait goes through PumpUntil instead of
 * blocking. Await builds on it for tasks and AdvanceUntil for time-outs of the manual clock.
 * Recorded events are guarded by a mutex, so any thread may read them.
 */
#include "tests/backend/core/connection/connector_fixture.h"

#include <stdexcept>
#include <utility>

#include "auth/session/auth_session_storage.h"
#include "backend/core/protocol/record_json.h"

namespace bc::backend {
namespace {

// The session store's clock; nothing here reads it beyond the login's
// session values.
struct FixedSessionClock final : auth::ITimeProvider {
  core::DateTime now = core::DateTime::Create(2026, 1, 5, 9, 0, 0, 0, core::DateTimeKind::Utc);
  core::DateTime UtcNow() override { return now; }
  bool IsServerTime() override { return false; }
  core::DateTime DeviceUtcNow() override { return now; }
};

}  // namespace

// The handlers hold `this`, while callback_ is shared with the connection, so this object must
// outlive any event still to be delivered.
RecordingCallbacks::RecordingCallbacks() {
  callback_->onNotify.Add([this](std::string json) -> async::Task<void> {
    Record(std::string("notify ").append(json));
    co_return;
  });
  callback_->onDisconnect.Add([this](NimWebSocketCloseDescription reason, bool will_reconnect) -> async::Task<void> {
    Record(std::string("disconnect ")
               .append(core::EnumToString(reason))
               .append(will_reconnect ? " true" : " false"));
    bool fail = false;
    {
      const std::lock_guard lock(mutex_);
      // Reading and clearing the flag in one step under the lock makes exactly one disconnect
      // fail. The event was recorded before, so the failing one still shows up in Events.
      fail = std::exchange(throw_on_disconnect_, false);
    }
    if (fail) throw std::runtime_error("game disconnect handler failed");
    co_return;
  });
  callback_->onReconnect.Add([this](NimbrelErrorCode code) -> async::Task<void> {
    Record(std::string("reconnect ").append(std::to_string(static_cast<int>(code))));
    co_return;
  });
}

void RecordingCallbacks::Record(std::string text) {
  const std::lock_guard lock(mutex_);
  events_.push_back({std::move(text), std::this_thread::get_id()});
}

std::vector<SeenEvent> RecordingCallbacks::Events() const {
  const std::lock_guard lock(mutex_);
  return events_;
}

std::vector<std::string> RecordingCallbacks::Texts() const {
  std::vector<std::string> texts;
  // Events takes the lock and returns a copy. Holding mutex_ here as well would deadlock, since it
  // is not recursive.
  for (const auto& event : Events()) texts.push_back(event.text);
  return texts;
}

void RecordingCallbacks::ThrowOnNextDisconnect() {
  const std::lock_guard lock(mutex_);
  throw_on_disconnect_ = true;
}

// The logger is built from log_writer, which works because log_writer is declared before it in the
// class.
ConnectorFixture::ConnectorFixture() : logger(testsupport::LoggerWritingTo(log_writer)) {
  NimbrelCallback::Init();
  auth::AuthSessionStorage::SetDefaultInstance(
      std::make_shared<auth::AuthSessionStorage>(std::make_shared<FixedSessionClock>()));
  fake.AcceptToken(kToken);
  connector = std::make_unique<Connector>(tokens, clock);
}

// A test that moved the connector out closes it itself. The wait does not use Await, because that
// throws on a time-out and an exception leaving a destructor ends the process.
ConnectorFixture::~ConnectorFixture() {
  // Ends the loops while the fake, the clock and the callbacks still exist.
  if (!connector) return;
  const auto closing = connector->CloseAsync();
  if (!testsupport::PumpMainThreadUntil([&closing] { return closing.IsCompleted(); }, kWaitLimit)) {
    ADD_FAILURE() << "CloseAsync did not complete at tear-down";
  }
  connector.reset();
}

void ConnectorFixture::ReplaceConnector() {
  // If closing fails or times out, Await throws and the old connector stays in place.
  Await(connector->CloseAsync(), "CloseAsync of the replaced connector");
  connector = std::make_unique<Connector>(tokens, clock);
}

std::unique_ptr<NimbrelClient::DisablePingPongScopeInstance> ConnectorFixture::DisablePingPong() const {
  // Shares nothing: the fixture outlives every scope a test opens.
  std::shared_ptr<IBackendConnection> unowned(std::shared_ptr<void>{}, connector.get());
  return std::make_unique<NimbrelClient::DisablePingPongScopeInstance>(std::move(unowned));
}

LoginOption ConnectorFixture::MakeOption(TimeoutOption connect, TimeoutOption release, std::int32_t threshold) const {
  LoginOption option;
  option.host = fake.Host();
  option.country = "KR";
  option.connect = connect;
  option.releaseConnection = release;
  option.compressThresholdByte = threshold;
  option.callback = callbacks.Callback();
  return option;
}

async::Task<NimbrelErrorCode> ConnectorFixture::InitAsync(LoginOption option) {
  return connector->InitializeAsync(logger, std::move(option));
}

// A failed ASSERT_EQ returns from this helper only, so the calling test runs on unless it checks
// for a fatal failure. A time-out throws from Await instead.
void ConnectorFixture::OpenAndLogIn(LoginOption option) {
  ASSERT_EQ(Await(InitAsync(std::move(option)), "InitializeAsync"), NimbrelErrorCode::Success);
  const auto login = Await(connector->RequestLogin(ContextWith(kToken)), "RequestLogin");
  ASSERT_EQ(login.response.errorCode, 0) << login.ToString();
}

AccountContext ConnectorFixture::ContextWith(std::string token) const {
  return AccountContext(tokens->AccountId(), std::move(token), "uuid-1", "session-1", true, 1767603600000);
}

bool ConnectorFixture::PumpUntil(const std::function<bool()>& done, const std::string& what,
                                 std::chrono::milliseconds limit) {
  if (testsupport::PumpMainThreadUntil(done, limit)) return true;
  ADD_FAILURE() << "timed out waiting for: " << what;
  return false;
}

// The condition is checked before the clock moves, so one that already holds costs no time, and
// again afterwards to see the step's effect at once. The number of steps depends on real time, so
// a test should not count on an exact clock value.
bool ConnectorFixture::AdvanceUntil(const std::function<bool()>& done, async::Duration step,
                                    const std::string& what, std::chrono::milliseconds limit) {
  return PumpUntil(
      [&] {
        if (done()) return true;
        clock.Advance(step);
        return done();
      },
      what, limit);
}

void ConnectorFixture::Await(const async::Task<void>& task, const std::string& what,
                             std::chrono::milliseconds limit) {
  if (!PumpUntil([&task] { return task.IsCompleted(); }, what, limit)) throw std::runtime_error(what);
  // Reading the result rethrows an exception the task ended with, so a failed task does not pass
  // as completed.
  task.Result();
}

void ConnectorFixture::EchoOn(const std::string& route) {
  // A call without a request is echoed as the JSON literal null, which keeps the answer valid
  // JSON.
  fake.On(route, [](const std::optional<std::string>& request) { return EchoAnswer(request.value_or("null")); });
}

// The request is inserted as it stands and must be JSON itself: {"a":1} gives
// {"errorCode":0,"echo":{"a":1}}.
std::string ConnectorFixture::EchoAnswer(const std::string& request_json) {
  return std::string(R"({"errorCode":0,"echo":)").append(request_json).append("}");
}

async::Task<std::optional<std::string>> ConnectorFixture::Call(std::string route, std::string request_json) {
  // The route is cut at its first slash, so "A/B" becomes "A" and "B". It must contain one:
  // without it, npos + 1 wraps to 0 and both parts are the whole route.
  const auto slash = route.find('/');
  return connector->RequestJsonAsync(RpcMethodInformation(route.substr(0, slash), route.substr(slash + 1)),
                                     std::move(request_json));
}

int ConnectorFixture::ErrorCodeOf(const std::optional<std::string>& reply) {
  if (!reply) return -1;
  const auto json = TryParseJson(*reply);
  // Malformed JSON, a value that is not an object and a missing field all give -1, just like no
  // reply.
  if (!json || !json->is_object() || !json->contains("errorCode")) return -1;
  return (*json)["errorCode"].get<int>();
}

bool ConnectorFixture::Logged(const std::string& prefix) const {
  for (const auto& message : LogMessages()) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An empty prefix matches any message.
    if (message.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

}  // namespace bc::backend
