#include <gtest/gtest.h>

#include "platform/net/http_listener.h"
#include "platform/net/loopback_port.h"

namespace bc::net {
namespace {

TEST(LoopbackPortTest, FreePortIsReleasedAndHeldPortIsNotAvailable) {
  const std::uint16_t port = GetFreeLoopbackPort();
  ASSERT_NE(port, 0);
  // The probe closed its socket: the port can be listened on, repeatedly.
  EXPECT_TRUE(IsLoopbackPortAvailable(port));
  EXPECT_TRUE(IsLoopbackPortAvailable(port));

  HttpListener holder([](const ListenerRequest&) { return ListenerResponse{}; }, port);
  EXPECT_FALSE(IsLoopbackPortAvailable(port));
  holder.Stop();
}

}  // namespace
}  // namespace bc::net
