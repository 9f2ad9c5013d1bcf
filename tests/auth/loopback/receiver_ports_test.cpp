#include <gtest/gtest.h>

#include <stdexcept>

#include "auth/providers/browser_sign_in.h"
#include "auth/providers/uti_utils.h"
#include "tests/auth/loopback/loopback_ports_fixture.h"

namespace bc::auth {
namespace {

using ReceiverPortsTest = testing_support::LoopbackPortsTest;

TEST_F(ReceiverPortsTest, FirstFreePortOfTheRangeIsChosen) {
  EXPECT_EQ(UtiUtils::GetFreePortInLocalHost(), 11100);
  Hold(11100);
  Hold(11101);
  EXPECT_FALSE(UtiUtils::IsPortAvailable(11100));
  EXPECT_TRUE(UtiUtils::IsPortAvailable(11102));
  EXPECT_EQ(UtiUtils::GenerateLocalServerUri(), "http://localhost:11102/");
  // The probe let go of the port it found.
  EXPECT_EQ(UtiUtils::GetFreePortInLocalHost(), 11102);
}

TEST_F(ReceiverPortsTest, FullRangeFailsThePortChoiceAndTheBrowserSignIn) {
  for (unsigned port = UtiUtils::LocalPortRange.first; port <= UtiUtils::LocalPortRange.last; ++port) {
    Hold(static_cast<std::uint16_t>(port));
  }
  EXPECT_THROW(UtiUtils::GetFreePortInLocalHost(), std::logic_error);
  EXPECT_THROW(BrowserSignIn{std::string(PlatformTypeConst::SignInWithGoogle)}, std::logic_error);
}

}  // namespace
}  // namespace bc::auth
