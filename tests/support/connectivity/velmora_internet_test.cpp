#include <gtest/gtest.h>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/main_thread_context.h"
#include "platform/async/manual_clock.h"
#include "platform/core/errors.h"
#include "platform/engine/url_opener.h"
#include "support/connectivity/velmora_internet.h"
#include "support/log/vlog_impl.h"
#include "platform/engine/capture_sink.h"

namespace bc::support::connectivity {
namespace {

using engine::NetworkReachability;

// Pings whose answer the test sets; an optional hook runs on every poll.
struct FakePinger : IPinger {
  struct State {
    bool done = false;
    int time = -1;
  };
  std::shared_ptr<State> next = std::make_shared<State>();
  std::vector<std::string> targets;
  std::function<void()> on_poll;
  bool fail = false;

  struct Ping : IPing {
    std::shared_ptr<State> state;
    FakePinger* owner;
    bool IsDone() const override {
      if (owner->on_poll) owner->on_poll();
      return state->done;
    }
    int Time() const override { return state->time; }
  };

  std::unique_ptr<IPing> StartPing(const std::string& ip) override {
    if (fail) throw core::IOException("no socket");
    targets.push_back(ip);
    auto ping = std::make_unique<Ping>();
    ping->state = next;
    ping->owner = this;
    return ping;
  }
  void Answer(int time) {
    next->done = true;
    next->time = time;
  }
};

struct InternetTest : ::testing::Test {
  std::shared_ptr<async::ManualClock> clock = std::make_shared<async::ManualClock>();
  std::shared_ptr<FakePinger> pinger = std::make_shared<FakePinger>();
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::shared_ptr<VelmoraInternet> internet =
      std::make_shared<VelmoraInternet>(pinger, [this] { return reachability; }, clock.get());
  std::vector<std::string> events;
  engine::LogCapture log;

  InternetTest() {
    internet->AddOnConnectivityChanged([this](bool now) { events.push_back(now ? "changed:true" : "changed:false"); });
    internet->AddOnConnected([this] { events.push_back("connected"); });
    internet->AddOnDisconnected([this] { events.push_back("disconnected"); });
  }

  // Moves virtual time in 1 ms steps, running what each step resumes.
  void Advance(int ms) {
    auto& main = async::MainThreadContext::Instance();
    for (int i = 0; i < ms; ++i) {
      clock->Advance(std::chrono::milliseconds(1));
      main.Drain();
    }
  }
};

TEST_F(InternetTest, WithoutReachabilityBothChecksFailAtOnceAndRaiseOnce) {
  reachability = NetworkReachability::NotReachable;
  EXPECT_FALSE(internet->CheckConnectivity(4000, "9.9.9.9"));
  auto task = internet->CheckConnectivityAsync(4000, "9.9.9.9", {});
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.Result());
  EXPECT_TRUE(internet->CheckIsDisconnected());
  EXPECT_EQ(events, (std::vector<std::string>{"changed:false", "disconnected"}));
  EXPECT_TRUE(pinger->targets.empty());
  EXPECT_FALSE(internet->CachedConnectivity());
}

TEST_F(InternetTest, JoinedChecksShareOneEcho) {
  internet->SetCachedConnectivity(false);
  events.clear();
  auto first = internet->CheckConnectivityAsync(100, "", {});
  auto second = internet->CheckConnectivityAsync(5, "8.8.8.8", {});
  EXPECT_FALSE(first.IsCompleted());
  pinger->Answer(12);
  Advance(2);
  ASSERT_TRUE(first.IsCompleted());
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());
  EXPECT_EQ(pinger->targets, (std::vector<std::string>{"127.0.0.1"}));
  EXPECT_EQ(events, (std::vector<std::string>{"changed:true", "connected"}));
}

TEST_F(InternetTest, ATimeOutLowersOnlyInTheAsynchronousCheck) {
  // Blocking: every poll moves virtual time on by 100 ms; a limit of 0 means 4000 ms.
  pinger->on_poll = [this] { clock->Advance(std::chrono::milliseconds(100)); };
  EXPECT_FALSE(internet->CheckConnectivity(0, ""));
  EXPECT_TRUE(internet->CachedConnectivity());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(clock->Now().time_since_epoch(), std::chrono::milliseconds(4000));
  pinger->on_poll = nullptr;

  auto task = internet->CheckConnectivityAsync(0, "", {});
  Advance(3999);
  EXPECT_FALSE(task.IsCompleted());
  Advance(1);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.Result());
  EXPECT_FALSE(internet->CachedConnectivity());
  EXPECT_EQ(events, (std::vector<std::string>{"changed:false", "disconnected"}));
}

TEST_F(InternetTest, ReplyTimesAndFailingEchoes) {
  struct Case {
    int time;
    bool connected;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{250, true}}) {
    pinger->next = std::make_shared<FakePinger::State>();
    pinger->Answer(c.time);
    EXPECT_EQ(internet->CheckConnectivity(10, ""), c.connected) << c.time;
    auto task = internet->CheckConnectivityAsync(10, "", {});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), c.connected) << c.time;
  }
  pinger->fail = true;
  EXPECT_FALSE(internet->CheckConnectivity(10, ""));
  EXPECT_FALSE(internet->CachedConnectivity());
  internet->SetCachedConnectivity(true);
  auto failed = internet->CheckConnectivityAsync(10, "", {});
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_FALSE(failed.Result());
  EXPECT_FALSE(internet->CachedConnectivity());
}

TEST_F(InternetTest, AThrowingHandlerIsLoggedAndTheNextEventStillFires) {
  int skipped = 0;
  internet->AddOnConnectivityChanged([](bool) { throw core::InvalidOperationException("handler broke"); });
  internet->AddOnConnectivityChanged([&](bool) { ++skipped; });
  internet->SetCachedConnectivity(false);
  EXPECT_EQ(events, (std::vector<std::string>{"changed:false", "disconnected"}));
  EXPECT_EQ(skipped, 0);
  const auto entries = log.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].severity, engine::LogSeverity::Error);
  EXPECT_EQ(entries[0].message, "VLog|ERROR|InvalidOperationException: handler broke");
  EXPECT_EQ(support::CallerMemberName(entries[0].location), "ExecuteCallbacks");
}

TEST_F(InternetTest, CancellationReachesTheCallerAndEveryJoinedCaller) {
  async::CancellationTokenSource source;
  auto first = internet->CheckConnectivityAsync(4000, "", source.Token());
  auto joined = internet->CheckConnectivityAsync(4000, "", {});
  source.Cancel();
  Advance(1);
  ASSERT_TRUE(first.IsCompleted());
  ASSERT_TRUE(joined.IsCompleted());
  EXPECT_TRUE(first.IsCanceled());
  EXPECT_TRUE(joined.IsCanceled());
  EXPECT_TRUE(internet->CachedConnectivity());
  auto already = internet->CheckConnectivityAsync(4000, "", source.Token());
  EXPECT_TRUE(already.IsCanceled());
}

TEST_F(InternetTest, RestartingTheLoopLeavesOneLoopChecking) {
  pinger->Answer(5);
  VelmoraInternet::SetDefaultCheckingIP("1.1.1.1");  // never reached: the pinger is a fake
  internet->StartCheckingLoop(-1, std::nullopt);  // below 1: 4000 ms
  internet->StartCheckingLoop(-1, "2.2.2.2");
  EXPECT_TRUE(internet->IsCheckingLoopRunning());
  EXPECT_EQ(pinger->targets, (std::vector<std::string>{"1.1.1.1", "2.2.2.2"}));
  Advance(3999);
  EXPECT_EQ(pinger->targets.size(), 2u);
  Advance(1);
  ASSERT_EQ(pinger->targets.size(), 3u);
  EXPECT_EQ(pinger->targets.back(), "2.2.2.2");

  // No reachability: the loop lowers the answer without echoes.
  reachability = NetworkReachability::NotReachable;
  Advance(8000);
  EXPECT_EQ(pinger->targets.size(), 3u);
  EXPECT_FALSE(internet->CachedConnectivity());

  internet->StopCheckingLoop();
  EXPECT_FALSE(internet->IsCheckingLoopRunning());
  reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  Advance(8000);
  EXPECT_EQ(pinger->targets.size(), 3u);
}

TEST(VelmoraNativeTest, OpenUrlHandsTheAddressToTheEngine) {
  std::vector<std::string> handled;
  engine::SetUrlHandler([&](const std::string& url) { handled.push_back(url); });
  VelmoraNative::OpenURL("https://example.test/terms");
  EXPECT_EQ(handled, (std::vector<std::string>{"https://example.test/terms"}));
  EXPECT_EQ(engine::OpenedUrls(), handled);
}

TEST(VelmoraInternetSharedTest, OneSharedInstanceStartingConnected) {
  auto& shared = VelmoraInternet::StaticShared();
  EXPECT_EQ(&shared, &VelmoraInternet::StaticShared());
  EXPECT_TRUE(shared.CachedConnectivity());
  EXPECT_FALSE(shared.IsCheckingLoopRunning());
}

}  // namespace
}  // namespace bc::support::connectivity
