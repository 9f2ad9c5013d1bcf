#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "backend/core/connection/connector.h"
#include "backend/core/connection/login_option.h"
#include "backend/core/connection/nimbrel_callback.h"
#include "backend/core/connection/nimbrel_client.h"
#include "platform/async/manual_clock.h"
#include "testsupport/fake_backend_server.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/recording_log_writer.h"
#include "testsupport/scripted_auth_token_provider.h"

namespace bc::backend {

// One connection event as the game's callbacks saw it, with the thread it
// ran on.
struct SeenEvent {
  std::string text;  // "notify <json>", "disconnect <reason> <willReconnect>", "reconnect <code>"
  std::thread::id thread;
};

// Game callbacks that record every event; a test may make the next
// onDisconnect throw.
class RecordingCallbacks {
 public:
  RecordingCallbacks();

  std::shared_ptr<NimbrelCallback> Callback() const { return callback_; }
  std::vector<SeenEvent> Events() const;
  std::vector<std::string> Texts() const;
  void ThrowOnNextDisconnect();

 private:
  void Record(std::string text);

  std::shared_ptr<NimbrelCallback> callback_ = std::make_shared<NimbrelCallback>();
  mutable std::mutex mutex_;
  std::vector<SeenEvent> events_;
  bool throw_on_disconnect_ = false;
};

// A Connector against a loopback fake backend, its clock a ManualClock, its
// logs recorded, the game's callbacks recorded and an app session store
// installed. The test thread is the main thread: every wait pumps it and
// fails the test at its deadline.
class ConnectorFixture : public ::testing::Test {
 protected:
  static constexpr std::chrono::milliseconds kWaitLimit{10000};
  static constexpr const char* kToken = "id-token-1";

  ConnectorFixture();
  ~ConnectorFixture() override;

  // The fake's host, the recording callbacks and the given time-outs and
  // threshold.
  LoginOption MakeOption(TimeoutOption connect = {1, 5}, TimeoutOption release = {1, 0},
                         std::int32_t threshold = 400) const;
  async::Task<NimbrelErrorCode> InitAsync(LoginOption option);
  async::Task<NimbrelErrorCode> InitAsync() { return InitAsync(MakeOption()); }
  // Opens the connection and logs in with kToken (accepted by the fake);
  // fails the test when either does not succeed.
  void OpenAndLogIn(LoginOption option);
  void OpenAndLogIn() { OpenAndLogIn(MakeOption()); }
  AccountContext ContextWith(std::string token) const;

  // Pumps the main thread until `done` holds; false (and a test failure
  // naming `what`) at the deadline.
  bool PumpUntil(const std::function<bool()>& done, const std::string& what,
                 std::chrono::milliseconds limit = kWaitLimit);
  // As PumpUntil, moving the connector's clock on by `step` every round, for
  // waits that end on the connector's own time-outs.
  bool AdvanceUntil(const std::function<bool()>& done, async::Duration step, const std::string& what,
                    std::chrono::milliseconds limit = kWaitLimit);

  // The task's result once it completes; a test failure naming `what` and
  // an exception when it does not within the limit.
  template <typename T>
  T Await(const async::Task<T>& task, const std::string& what, std::chrono::milliseconds limit = kWaitLimit) {
    if (!PumpUntil([&task] { return task.IsCompleted(); }, what, limit)) throw std::runtime_error(what);
    return task.Result();
  }
  void Await(const async::Task<void>& task, const std::string& what, std::chrono::milliseconds limit = kWaitLimit);

  // Makes the fake answer `route` with {"errorCode":0,"echo":<request>}.
  void EchoOn(const std::string& route);
  // That answer for the request record `request_json`.
  static std::string EchoAnswer(const std::string& request_json);

  // A game call with the given request record, as the senders make it.
  async::Task<std::optional<std::string>> Call(std::string route, std::string request_json);
  // The errorCode of a reply; -1 when it has none.
  static int ErrorCodeOf(const std::optional<std::string>& reply);

  std::vector<std::string> LogMessages() const { return log_writer->Messages(); }
  bool Logged(const std::string& prefix) const;

  async::ManualClock clock;
  testsupport::FakeBackendServer fake;
  std::shared_ptr<testsupport::ScriptedAuthTokenProvider> tokens =
      std::make_shared<testsupport::ScriptedAuthTokenProvider>();
  std::shared_ptr<testsupport::RecordingLogWriter> log_writer = std::make_shared<testsupport::RecordingLogWriter>();
  std::shared_ptr<ILogger> logger;
  RecordingCallbacks callbacks;
  // Closes the connector and puts a fresh one in its place.
  void ReplaceConnector();
  // The facade's liveness-check scope over `connector`, which stays owned here.
  std::unique_ptr<NimbrelClient::DisablePingPongScopeInstance> DisablePingPong() const;

  std::unique_ptr<Connector> connector;  // last: goes first; a test may move it out
};

}  // namespace bc::backend
