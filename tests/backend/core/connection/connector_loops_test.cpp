#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "tests/backend/core/connection/connector_fixture.h"

namespace bc::backend {
namespace {

using namespace std::chrono_literals;

class ConnectorLoopsTest : public ConnectorFixture {
 protected:
  ConnectorLoopsTest() {
    fake.On("IMatchRpc/Echo", [](const std::optional<std::string>&) { return std::string(R"({"errorCode":0,"n":7})"); });
  }

  // A call made on a thread with no executor, waited for (bounded) without
  // draining the main thread.
  std::optional<std::string> CallWithoutDrainingTheMainThread() {
    std::optional<std::string> reply;
    std::thread caller([&] {
      auto call = Call("IMatchRpc/Echo", "{}");
      const auto deadline = std::chrono::steady_clock::now() + 5s;
      while (!call.IsCompleted() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
      if (call.IsCompleted()) reply = call.Result();
    });
    caller.join();
    return reply;
  }

  bool Seen(const std::string& event) const {
    const auto texts = callbacks.Texts();
    return std::find(texts.begin(), texts.end(), event) != texts.end();
  }
};

// The loops run off the main thread, before and after a reconnect (which
// reads the session values there): calls are sent, answered and matched while
// nobody drains the main thread (a game frame may take long; its calls must
// not wait for it).
TEST_F(ConnectorLoopsTest, CallsAreAnsweredWhileTheMainThreadIsNotDrained) {
  OpenAndLogIn();
  EXPECT_EQ(CallWithoutDrainingTheMainThread(), R"({"errorCode":0,"n":7})") << "before a reconnect";

  fake.DropConnection();
  ASSERT_TRUE(PumpUntil([&] { return Seen("reconnect 0"); }, "the reconnect"));
  EXPECT_EQ(CallWithoutDrainingTheMainThread(), R"({"errorCode":0,"n":7})") << "after a reconnect";
}

}  // namespace
}  // namespace bc::backend
