#include <gtest/gtest.h>

#include "platform/net/http_listener.h"
#include "platform/net/loopback_port.h"

namespace bc::net {
namespace {

TEST(LoopbackPort, APickedPortIsFreeAndAHeldOneIsNot) {
  const std::uint16_t picked = PickFreeLoopbackPort();
  EXPECT_NE(picked, 0);
  EXPECT_TRUE(IsLoopbackPortAvailable(picked)) << "the probe closes its socket";
  EXPECT_TRUE(IsLoopbackPortAvailable(picked)) << "and so does the first check";

  HttpListener holder([](const ListenerRequest&) { return ListenerResponse{}; });
  EXPECT_FALSE(IsLoopbackPortAvailable(holder.Port()));
  EXPECT_NE(PickFreeLoopbackPort(), holder.Port());
}

}  // namespace
}  // namespace bc::net
