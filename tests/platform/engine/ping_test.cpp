/*
 * Pings the loopback address and reads the network reachability, accepting whatever the machine
 * running the tests allows. Ping is polled until it is done; reachability comes from a source that
 * can be swapped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/network_reachability.h"
#include "platform/engine/ping.h"

namespace bc::engine {
namespace {

TEST(PingTest, LoopbackEchoOrNoSocket) {
  Ping ping("127.0.0.1", 2000);
  // Bounds the wait, so a ping that never ends fails the assertion below instead of hanging the
  // run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ping.IsDone() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(ping.IsDone());
  // Where the process may not open an ICMP socket the echo ends without a reply.
  EXPECT_GE(ping.Time(), -1);

  Ping bad("not-an-address");
  // An address that cannot be parsed is finished at once, with no polling.
  EXPECT_TRUE(bad.IsDone());
  EXPECT_EQ(bad.Time(), -1);
}

TEST(ReachabilityTest, SourceIsReplaceable) {
  SetInternetReachabilitySource([] { return NetworkReachability::NotReachable; });
  EXPECT_EQ(InternetReachability(), NetworkReachability::NotReachable);
  // An empty source brings back the built-in one, which also keeps the replacement from leaking
  // into later tests.
  SetInternetReachabilitySource({});
  const auto own = InternetReachability();
  EXPECT_TRUE(own == NetworkReachability::NotReachable || own == NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace bc::engine
