#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sdk/consent/fake_consent_sdk.h"
#include "platform/sdk/social/fake_social_sdk.h"
#include "platform/sdk/web_view/fake_web_view_plugin.h"

namespace bc::sdk {
namespace {

TEST(FakeConsentSdk, AnswersAtOnceLaterOrNever) {
  consent::FakeConsentSdk sdk;
  consent::ConsentSdkDriver driver(sdk);
  std::vector<consent::ConsentStatus> statuses;
  sdk.Initialize([&](consent::ConsentStatus s) { statuses.push_back(s); });
  ASSERT_EQ(statuses.size(), 1u);

  sdk.script.answer_mode = consent::AnswerMode::Later;
  std::optional<bool> shown;
  sdk.ShowConsentFormIfRequired([&](bool s) { shown = s; });
  sdk.Initialize([&](consent::ConsentStatus s) { statuses.push_back(s); });
  // Tests for no value at all, not for an answer of false; the optional keeps the two apart.
  EXPECT_FALSE(shown);
  EXPECT_EQ(driver.PendingShowCount(), 1u);
  driver.CompleteShowForms(true);
  driver.CompleteInitialize(consent::ConsentStatus::Obtained);
  EXPECT_EQ(shown, true);
  EXPECT_EQ(statuses.back(), consent::ConsentStatus::Obtained);

  sdk.script.answer_mode = consent::AnswerMode::Never;
  sdk.Initialize([&](consent::ConsentStatus s) { statuses.push_back(s); });
  // Never drops the callback instead of queueing it, so nothing is pending and statuses stays at
  // 2, while the call itself still counts.
  EXPECT_EQ(driver.PendingInitializeCount(), 0u);
  EXPECT_EQ(statuses.size(), 2u);
  EXPECT_EQ(sdk.initialize_calls, 3);
}

TEST(FakeSocialSdk, StartsAtOnceOrWhenTheDriverAnswers) {
  auto sdk = std::dynamic_pointer_cast<social::FakeSocialSdk>(social::SocialSdk::Get());
  ASSERT_NE(sdk, nullptr) << "the stand-in is the default";
  int inits = 0;
  std::vector<bool> shown;
  sdk->Init([&] { ++inits; }, [&](bool s) { shown.push_back(s); });
  EXPECT_EQ(inits, 1);
  EXPECT_TRUE(sdk->IsInitialized());

  // A separate local fake, so that holding back its answers leaves the shared instance from Get()
  // alone.
  social::FakeSocialSdk held;
  held.script.init_answers_at_once = false;
  social::SocialSdkDriver driver(held);
  held.Init([&] { ++inits; }, [&](bool s) { shown.push_back(s); });
  EXPECT_EQ(driver.PendingInitCount(), 1u);
  // A failed start still runs the init callback, so inits reaches 2 while IsInitialized() stays
  // false.
  driver.CompleteInit(false);
  driver.ChangeVisibility(false);
  EXPECT_EQ(inits, 2);
  EXPECT_FALSE(held.IsInitialized());
  EXPECT_EQ(shown, std::vector<bool>{false});
}

TEST(FakeWebViewPlugin, QueuesPageMessagesAndJournalsCalls) {
  web_view::FakeWebViewPluginObject view;
  web_view::WebViewPluginDriver driver(view);
  driver.PageMessage(R"({"type":"a b"})");
  driver.PageLoaded("https://x.invalid/p?q=1");
  // Page messages come out percent-encoded, the loaded URL as it was given. GetMessage() takes one
  // message per call, oldest first, then gives an empty result.
  EXPECT_EQ(view.GetMessage(), "CallFromJS:%7B%22type%22%3A%22a%20b%22%7D");
  EXPECT_EQ(view.GetMessage(), "CallOnLoaded:https://x.invalid/p?q=1");
  EXPECT_FALSE(view.GetMessage());
  view.SetBasicAuthInfo("user", "hunter2");
  EXPECT_EQ(view.calls.back(), "SetBasicAuthInfo:user") << "no password in the journal";
}

}  // namespace
}  // namespace bc::sdk
