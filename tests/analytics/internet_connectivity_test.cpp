/*
 * Checks that the connectivity wrapper mirrors a shared internet check. Constructing the wrapper
 * starts that check's loop, and from then on the test sets the cached value by hand and watches it
 * come through the wrapper's state and its connected event.
 */
#include "analytics/internet_connectivity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/async/manual_clock.h"
#include "support/connectivity/velmora_internet.h"

namespace bc::analytics {
namespace {

using support::connectivity::IPing;
using support::connectivity::IPinger;
using support::connectivity::VelmoraInternet;

// Echoes that never answer: only the cached value the test sets counts.
struct SilentPinger : IPinger {
  struct Ping : IPing {
    bool IsDone() const override { return false; }
    int Time() const override { return -1; }
  };
  std::unique_ptr<IPing> StartPing(const std::string&) override { return std::make_unique<Ping>(); }
};

TEST(InternetConnectivity, RestartsTheSharedCheckAndFollowsItsCachedValueAndConnectedEvent) {
  // Declared before the internet object, which keeps its address, so the clock is destroyed after
  // it.
  async::ManualClock clock;
  auto internet = std::make_shared<VelmoraInternet>(
      std::make_shared<SilentPinger>(), [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; },
      &clock);
  ASSERT_FALSE(internet->IsCheckingLoopRunning());

  InternetConnectivity connectivity(*internet);
  EXPECT_TRUE(internet->IsCheckingLoopRunning());
  EXPECT_TRUE(connectivity.IsConnected()) << "online until a check says otherwise";

  int connected = 0;
  const core::HandlerId id = connectivity.AddConnected([&] { ++connected; });
  internet->SetCachedConnectivity(false);
  EXPECT_FALSE(connectivity.IsConnected());
  internet->SetCachedConnectivity(true);
  EXPECT_TRUE(connectivity.IsConnected());
  // Going offline does not raise the event; only the step back from false to true does, hence 1
  // after two changes.
  EXPECT_EQ(connected, 1);

  EXPECT_TRUE(connectivity.RemoveConnected(id));
  // The same offline and online round as before, now without a handler, has to leave the count at
  // 1.
  internet->SetCachedConnectivity(false);
  internet->SetCachedConnectivity(true);
  EXPECT_EQ(connected, 1);
  // The wrapper started the loop but the test ends it, while the clock and the pinger still exist.
  internet->StopCheckingLoop();
}

}  // namespace
}  // namespace bc::analytics
