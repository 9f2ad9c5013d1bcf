#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "tests/backend/core/connection/connector_fixture.h"

namespace bc::backend {
namespace {

using namespace std::chrono_literals;

class ConnectorLoopsTest : public ConnectorFixture {};

// The loops run off the main thread: a call made on a thread with no
// executor is sent, answered and matched while nobody drains the main
// thread (a game frame may take long; its calls must not wait for it).
TEST_F(ConnectorLoopsTest, CallsAreAnsweredWhileTheMainThreadIsNotDrained) {
  fake.On("IMatchRpc/Echo", [](const std::optional<std::string>&) { return std::string(R"({"errorCode":0,"n":7})"); });
  OpenAndLogIn();
  std::optional<std::string> reply;
  bool answered = false;
  std::thread caller([&] {
    auto call = Call("IMatchRpc/Echo", "{}");
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!call.IsCompleted() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    answered = call.IsCompleted();
    if (answered) reply = call.Result();
  });
  caller.join();
  ASSERT_TRUE(answered) << "the call waited for the main thread";
  EXPECT_EQ(reply, R"({"errorCode":0,"n":7})");
}

}  // namespace
}  // namespace bc::backend
