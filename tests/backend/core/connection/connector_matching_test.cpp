#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/core/protocol/rpc_envelopes.h"
#include "testsupport/fake_backend_frames.h"
#include "tests/backend/core/connection/connector_fixture.h"

namespace bc::backend {
namespace {

constexpr const char* kEchoRoute = "IMatchRpc/Echo";

class ConnectorMatchingTest : public ConnectorFixture {
 protected:
  ConnectorMatchingTest() {
    // The answer carries its request's number, so a mismatch shows.
    EchoOn(kEchoRoute);
  }

  static std::string RequestFor(int n) { return std::string(R"({"n":)").append(std::to_string(n)).append("}"); }
  static std::string AnswerFor(int n) { return EchoAnswer(RequestFor(n)); }
};

TEST_F(ConnectorMatchingTest, CallsFromManyThreadsAmidPushesEachGetTheirOwnAnswer) {
  OpenAndLogIn();
  constexpr int kThreads = 4;
  constexpr int kPerThread = 25;
  std::mutex mutex;
  std::vector<std::pair<int, async::Task<std::optional<std::string>>>> calls;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        const int n = t * kPerThread + i;
        auto call = Call(kEchoRoute, RequestFor(n));
        const std::lock_guard lock(mutex);
        calls.emplace_back(n, std::move(call));
      }
    });
  }
  // Pushes that must consume no answer: two notifications and an envelope of
  // a type this client does not know.
  fake.PushNotify(R"({"push":1})");
  fake.PushEnvelope(7, R"({"unknown":true})");
  fake.PushNotify(R"({"push":2})");
  for (auto& thread : threads) thread.join();

  ASSERT_TRUE(PumpUntil(
      [&] {
        for (const auto& call : calls) {
          if (!call.second.IsCompleted()) return false;
        }
        return callbacks.Events().size() >= 2;
      },
      "every call answered and both notifications seen"));
  ASSERT_EQ(calls.size(), static_cast<std::size_t>(kThreads * kPerThread));
  for (const auto& [n, call] : calls) EXPECT_EQ(call.Result(), AnswerFor(n)) << "call " << n;

  const auto events = callbacks.Events();
  ASSERT_EQ(callbacks.Texts(), (std::vector<std::string>{R"(notify {"push":1})", R"(notify {"push":2})"}));
  for (const auto& event : events) EXPECT_EQ(event.thread, std::this_thread::get_id()) << event.text;

  // Still aligned after all of it.
  EXPECT_EQ(Await(Call(kEchoRoute, RequestFor(1000)), "a call after the burst"), AnswerFor(1000));
}

TEST_F(ConnectorMatchingTest, AnAnswerNoCallWaitsForIsDroppedAndLaterCallsStayAligned) {
  OpenAndLogIn();
  // A server that answers what nobody asked: neither may take the slot of a
  // later ping or call.
  fake.PushEnvelope(0, EchoAnswer(RequestFor(-1)));
  fake.PushEnvelope(2, std::nullopt);
  const auto dropped = [this](const std::string& type) {
    return Logged("An answer came with no call waiting for it; dropped: " + type);
  };
  ASSERT_TRUE(PumpUntil([&] { return dropped("RpcResponse") && dropped("Pong"); }, "both stray answers dropped"));

  // Pings go out and come back meanwhile.
  const auto pings_before = fake.Received().size();
  ASSERT_TRUE(AdvanceUntil([&] { return fake.Received().size() >= pings_before + 2; }, std::chrono::milliseconds(100),
                           "two pings at the fake"));
  EXPECT_EQ(Await(Call(kEchoRoute, RequestFor(3)), "a call after the strays"), AnswerFor(3));
  EXPECT_EQ(Await(Call(kEchoRoute, RequestFor(4)), "the next call"), AnswerFor(4));
}

// Text no compressor shrinks much, so the binary message stays near its size.
std::string Incompressible(std::size_t length) {
  std::string text;
  std::uint32_t state = 12345;
  while (text.size() < length) {
    state = state * 1103515245U + 12345U;
    text.push_back(static_cast<char>('A' + (state >> 16) % 58));
  }
  for (auto& c : text) {
    if (c == '\\' || c == '"') c = 'q';
  }
  return text;
}

TEST_F(ConnectorMatchingTest, AnAnswerInThreeFragmentsIsDecodedOnceWhole) {
  std::string big = R"({"errorCode":0,"blob":")";
  big.append(Incompressible(10'000)).append("\"}");
  fake.On("IMatchRpc/Big", [&big](const std::optional<std::string>&) { return big; });
  fake.SetAnswerForm(testsupport::AnswerForm::Binary);
  // The answer's envelope framed as the fake will send it, cut in three.
  const core::Json envelope = NimWebSocketRpcResponse{NimWebSocketResponseType::RpcResponse, big};
  const auto frame = testsupport::EncodeFakeAnswer(envelope.dump(), testsupport::AnswerForm::Binary, 400);
  ASSERT_GT(frame.content.size(), 7'000U);
  fake.SetFragmentSize((frame.content.size() + 2) / 3);
  OpenAndLogIn();

  EXPECT_EQ(Await(Call("IMatchRpc/Big", "{}"), "the fragmented answer"), big);
  EXPECT_FALSE(Logged("WebSocket Receive::common and temporary error occurred. ")) << ::testing::PrintToString(LogMessages());
  EXPECT_EQ(Await(Call(kEchoRoute, RequestFor(7)), "the call after it"), AnswerFor(7));
  EXPECT_EQ(fake.Connections(), 1);
}

}  // namespace
}  // namespace bc::backend
