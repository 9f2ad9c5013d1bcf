/*
 * Checks three helpers for signing in through a browser: the joined page address, the random state
 * text and LocalServer's table of response handlers.
 */
#include <gtest/gtest.h>

#include <set>

#include "auth/providers/local_server.h"
#include "auth/providers/sign_in_state.h"
#include "auth/providers/uti_utils.h"

namespace bc::auth {
namespace {

TEST(SignInAddress, ValuesAreJoinedInOrderAsTheyAre) {
  EXPECT_EQ(UtiUtils::GenerateVelmoraAuthStandaloneUri("https://page.invalid/signin", "SIGN_IN_WITH_GOOGLE",
                                                       "id 1&x", "https://r.invalid/cb?a=b"),
            "https://page.invalid/signin?platformType=SIGN_IN_WITH_GOOGLE&clientId=id 1&x"
            "&redirectUri=https://r.invalid/cb?a=b");
}

TEST(SignInState, Is128BitsOfUrlSafeTextFreshEachTime) {
  std::set<std::string> seen;
  for (int i = 0; i < 32; ++i) {
    const auto state = GenerateSignInState();
    // One hex digit carries 4 bits, so 32 digits make the 128 bits.
    EXPECT_EQ(state.size(), 32u);
    EXPECT_EQ(state.find_first_not_of("0123456789abcdef"), std::string::npos) << state;
    seen.insert(state);
  }
  EXPECT_EQ(seen.size(), 32u);
}

TEST(LocalServerHandlers, SameKeyIsKeptOnceAndRemovalTakesItOut) {
  LocalServer server("http://localhost:11100/", "https://page.invalid");  // constructing does not listen
  int first = 0;
  int second = 0;
  server.AddReceivedResponseData({&first, "h"}, [&first](const std::string&) { ++first; });
  // The key is the address together with the name. This second entry repeats a key and is dropped;
  // had it run, first would not be 1 below. The entry for &second has the same name but another
  // address, so it counts separately.
  server.AddReceivedResponseData({&first, "h"}, [&first](const std::string&) { first += 100; });
  server.AddReceivedResponseData({&second, "h"}, [&second](const std::string&) { ++second; });
  EXPECT_EQ(server.ReceivedResponseDataCount(), 2u);
  server.OnReceivedResponseData("body");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  server.RemoveReceivedResponseData({&first, "h"});
  server.OnReceivedResponseData("body");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_FALSE(server.IsRunning());
}

}  // namespace
}  // namespace bc::auth
