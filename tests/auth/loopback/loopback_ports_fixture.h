#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "auth/providers/uti_utils.h"
#include "platform/net/http_listener.h"
#include "platform/net/loopback_port.h"

namespace bc::auth::testing_support {

// For tests on the fixed sign-in ports: skips, naming the port, when the
// machine already holds one of them, since the results would then depend on
// what else runs here.
class LoopbackPortsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (unsigned port = UtiUtils::LocalPortRange.first; port <= UtiUtils::LocalPortRange.last; ++port) {
      if (!net::IsLoopbackPortAvailable(static_cast<std::uint16_t>(port))) {
        GTEST_SKIP() << "127.0.0.1:" << port << " is already held on this machine";
      }
    }
  }

  // Holds `port` with a listening socket until the test ends.
  void Hold(std::uint16_t port) {
    held_.push_back(std::make_unique<net::HttpListener>(
        [](const net::ListenerRequest&) { return net::ListenerResponse{}; }, port));
  }

 private:
  std::vector<std::unique_ptr<net::HttpListener>> held_;
};

}  // namespace bc::auth::testing_support
