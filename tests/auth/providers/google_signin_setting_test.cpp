/*
 * Loads GoogleSigninSetting from JSON and checks that values come back trimmed and that OnCreate
 * puts the default redirect address in place of a blank one.
 */
#include "auth/providers/google_signin_setting.h"

#include <gtest/gtest.h>

#include "platform/core/json.h"

namespace bc::auth {
namespace {

TEST(GoogleSigninSettingTest, ReadsItsFieldsTrimmedAndFillsBlankOnesWhenMade) {
  GoogleSigninSetting setting;
  setting.ReadJson(core::ParseJson(
      R"({"_webClientId":" web.apps ","_iosClientId":"\tios.apps","_redirectUriForEditorMode":" https://r.invalid/cb "})"));
  EXPECT_EQ(setting.WebClientId(), "web.apps");
  EXPECT_EQ(setting.iOSClientId(), "ios.apps");
  EXPECT_EQ(setting.RedirectUriForEditorMode(), "https://r.invalid/cb");

  GoogleSigninSetting blank;
  // The number 7 in a text field does not raise an error: the field ends up empty, not "7".
  blank.ReadJson(core::ParseJson(R"({"_webClientId":"  ","_iosClientId":7,"_redirectUriForEditorMode":" "})"));
  blank.OnCreate();
  EXPECT_EQ(blank._webClientId, "");
  EXPECT_EQ(blank._iosClientId, "");
  EXPECT_EQ(blank.RedirectUriForEditorMode(), GoogleSigninSetting::DefaultRedirectUriForEditorMode());
  EXPECT_NE(GoogleSigninSetting::DefaultRedirectUriForEditorMode().find(".invalid"), std::string::npos);
}

}  // namespace
}  // namespace bc::auth
