/*
 * Checks how AppleSigninSetting takes its values from JSON, what the stored asset holds, and how
 * the default client id follows from the application identifier. Reading is lenient: a missing,
 * mistyped or out-of-range entry leaves the default of that field in place and does not disturb
 * the others. The last test changes the application info, which is reached through static calls
 * and so is shared with other code in the process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auth/apple/apple_signin_setting.h"
#include "platform/core/json.h"
#include "platform/engine/application.h"

namespace bc::auth::apple {
namespace {

TEST(AppleSigninSetting, ReadsItsFieldsAndKeepsDefaultsForMissingOrWrongOnes) {
  AppleSigninSetting read;
  read.ReadJson(core::ParseJson(R"({"_clientId":" id ","_redirectUri":"https://r.invalid/cb",
      "_autoInstantiatePrefab":false,"_webViewPreloadStrategy":2,"_webViewBaseResolutionX":100,
      "_webViewBaseResolutionY":200.5,"_webViewScaleWidth":30,"_webViewScaleHeight":40})"));
  EXPECT_EQ(read.ClientId(), " id ") << "used as stored";
  EXPECT_EQ(read.RedirectUri(), "https://r.invalid/cb");
  EXPECT_FALSE(read.AutoInstantiatePrefab());
  // The strategy is stored as a number; 2 stands for AlwaysPreload.
  EXPECT_EQ(read.GetWebViewPreloadStrategy(), WebViewPreloadStrategy::AlwaysPreload);
  EXPECT_EQ(std::vector<float>({read._webViewBaseResolutionX, read._webViewBaseResolutionY, read._webViewScaleWidth,
                                read._webViewScaleHeight}),
            std::vector<float>({100, 200.5, 30, 40}));

  AppleSigninSetting wrong;
  // Each entry is wrong in its own way: a number for a text, a text for a flag, 7 for a strategy
  // that has no such value, and a text for a number.
  wrong.ReadJson(core::ParseJson(R"({"_clientId":5,"_autoInstantiatePrefab":"no","_webViewPreloadStrategy":7,
      "_webViewScaleWidth":"wide"})"));
  EXPECT_EQ(wrong.ClientId(), "");
  EXPECT_TRUE(wrong.AutoInstantiatePrefab());
  EXPECT_EQ(wrong.GetWebViewPreloadStrategy(), WebViewPreloadStrategy::DisablePreload);
  EXPECT_EQ(wrong._webViewScaleWidth, 1080);
  // This field is missing from the JSON above, so it covers the other way to keep a default.
  EXPECT_EQ(wrong._webViewBaseResolutionY, 2112);
}

TEST(AppleSigninSetting, TheShippedAssetNamesNoRealEndpoint) {
  const auto shipped = AppleSigninSetting::GetOrLoad();
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->ClientId(), "");
  EXPECT_EQ(shipped->RedirectUri(), AppleSigninSetting::DefaultRedirectUri());
  // The .invalid domain is reserved and never resolves, so an unconfigured build cannot send a
  // sign-in to a real host.
  EXPECT_TRUE(AppleSigninSetting::DefaultRedirectUri().ends_with(".invalid"));
  EXPECT_TRUE(shipped->AutoInstantiatePrefab());
}

TEST(AppleSigninSetting, DefaultClientIdIsTheApplicationIdWithoutItsStorePrefix) {
  // The "aos." or "ios." prefix is dropped and ".service" added, so all three identifiers lead to
  // the same client id. The third has no prefix and must lose nothing.
  for (const auto& [identifier, clientId] : std::vector<std::pair<std::string, std::string>>{
           {"aos.com.example.game", "com.example.game.service"},
           {"ios.com.example.game", "com.example.game.service"},
           {"com.example.game", "com.example.game.service"}}) {
    auto info = engine::Application::DefaultInfo();
    info.identifier = identifier;
    engine::Application::SetInfo(info);
    EXPECT_EQ(AppleSigninSetting::DefaultClientId(), clientId);
  }
}

}  // namespace
}  // namespace bc::auth::apple
