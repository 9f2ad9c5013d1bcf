/*
 * Checks when the consent service starts its SDK, what it reports and how it fails. A fake SDK
 * answers from a script, or waits for the driver to answer, while the country, network state and
 * editor flag are injected for each service. Outside the GDPR countries the SDK is never called;
 * inside them, initialisation can fail, but showing the form ends in a plain true or false.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/async/cancellation_token_source.h"
#include "platform/sdk/consent/fake_consent_sdk.h"
#include "support/consent_sdk/app_tracking_transparency_service.h"
#include "support/consent_sdk/consent_sdk_errors.h"
#include "support/consent_sdk/consent_sdk_service.h"
#include "support/consent_sdk/localization_utils.h"
#include "tests/support/user_agreement/engine_fixture.h"

namespace bc::support::user_agreement {
namespace {

using sdk::consent::AnswerMode;
using sdk::consent::ConsentSdkDriver;
using sdk::consent::ConsentStatus;
using sdk::consent::FakeConsentSdk;

// Stands in for the device's localisation; the country is the part that decides whether consent is
// needed.
struct Country : ILocalizationService {
  std::string country;
  explicit Country(std::string c) : country(std::move(c)) {}
  std::string GetLocalizationCode() override { return "en"; }
  std::string GetCountryCode() override { return country; }
};

class ConsentSdkServiceTest : public testing_support::EngineFixture {
 protected:
  std::unique_ptr<ConsentSdkService> Make(const std::string& country, bool online = true, bool editor = false) {
    ConsentSdkEnvironment environment;
    environment.sdk = sdk_;
    // The service gets the fixture's manual clock as a bare pointer, so its time-outs fire only
    // when a test advances that clock, and it must not outlive the fixture.
    environment.timers = clock_.get();
    environment.reachability = [online] {
      return online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                    : engine::NetworkReachability::NotReachable;
    };
    environment.is_editor = [editor] { return editor; };
    return std::make_unique<ConsentSdkService>(std::make_shared<Country>(country), environment);
  }
  std::shared_ptr<FakeConsentSdk> sdk_ = std::make_shared<FakeConsentSdk>();
  // Bound to *sdk_, so it has to stay declared after it: members are initialised in declaration
  // order.
  ConsentSdkDriver driver_{*sdk_};
};

TEST_F(ConsentSdkServiceTest, GdprCountryList) {
  // Letter case does not matter, and both "uk" and "Gb" count as the United Kingdom.
  for (const char* code : {"DE", "de", "uk", "Gb", "CH", "NO"}) EXPECT_TRUE(LocalizationUtils::IsGdprCountry(code)) << code;
  // Only a whole two-letter code matches; an empty code, a single letter or "DEU" does not.
  for (const char* code : {"KR", "US", "", "D", "DEU"}) EXPECT_FALSE(LocalizationUtils::IsGdprCountry(code)) << code;
}

TEST_F(ConsentSdkServiceTest, ANonGdprCountryStartsAtOnceWithoutTheSdk) {
  // The script contradicts the expected result on purpose, so {true, true} cannot have come from
  // the SDK.
  sdk_->script.gdpr_applied = true;
  sdk_->script.can_show_ads = false;
  auto service = Make("KR");
  auto init = service->InitializeAsync();
  ASSERT_TRUE(init.IsCompletedSuccessfully());
  EXPECT_TRUE(service->IsInitialized());
  EXPECT_EQ(sdk_->initialize_calls, 0);
  EXPECT_FALSE(service->IsGdprRequired());
  EXPECT_EQ(service->ConsentResult(), (ConsentResult{true, true}));
  auto shown = service->ShowConsentFormIfRequiredAsync();
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_FALSE(shown.Result());
  EXPECT_EQ(sdk_->show_form_if_required_calls, 0);
}

TEST_F(ConsentSdkServiceTest, AGdprDeviceStartsTheSdkUnlessOfflineOrInTheEditor) {
  auto offline = Make("de", false);
  auto failed = offline->InitializeAsync();
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Result(), NetworkNotConnectedException);

  // This service is offline too, yet it starts: in the editor the network state does not make
  // initialisation fail.
  auto editor = Make("de", false, true);
  EXPECT_TRUE(editor->InitializeAsync().IsCompletedSuccessfully());
  EXPECT_TRUE(editor->IsInitialized());

  sdk_->script.answer_mode = AnswerMode::Later;
  auto service = Make("de");
  auto init = service->InitializeAsync();
  EXPECT_FALSE(init.IsCompleted());
  ASSERT_EQ(driver_.PendingInitializeCount(), 1u);
  // An unknown status completes the task without error but leaves the service uninitialised, so
  // callers have to check IsInitialized() as well. A later call asks the SDK again.
  driver_.CompleteInitialize(ConsentStatus::Unknown);
  RunUntil([&] { return init.IsCompleted(); });
  EXPECT_TRUE(init.IsCompletedSuccessfully());
  EXPECT_FALSE(service->IsInitialized()) << "an unknown status is no start";

  auto retry = service->InitializeAsync();
  driver_.CompleteInitialize(ConsentStatus::Required);
  RunUntil([&] { return retry.IsCompleted(); });
  EXPECT_TRUE(service->IsInitialized());
  EXPECT_EQ(clock_->PendingCount(), 0u) << "the time-out timer is released";
}

TEST_F(ConsentSdkServiceTest, AnSdkThatNeverAnswersTimesOutAtTenSeconds) {
  sdk_->script.answer_mode = AnswerMode::Never;
  auto service = Make("FR");
  auto init = service->InitializeAsync();
  clock_->Advance(std::chrono::milliseconds(9999));
  // A frame of zero length lets waiting work run without moving the clock past the 9999 ms just
  // set.
  RunFrames(1, 0);
  EXPECT_FALSE(init.IsCompleted());
  clock_->Advance(std::chrono::milliseconds(1));
  RunFrames(1, 0);
  ASSERT_TRUE(init.IsFaulted());
  EXPECT_THROW(init.Result(), core::TimeoutException);
  EXPECT_FALSE(service->IsInitialized());
}

TEST_F(ConsentSdkServiceTest, ShowOperationsAnswerFromTheSdkAndNeverFail) {
  auto service = Make("DE");
  auto early = service->ShowConsentFormIfRequiredAsync();
  ASSERT_TRUE(early.IsCompleted());
  // Before initialisation the answer is false, not an error.
  EXPECT_FALSE(early.Result()) << "not initialised";

  sdk_->script.status = ConsentStatus::Required;
  sdk_->script.gdpr_applied = true;
  sdk_->script.can_show_ads = true;
  sdk_->script.can_show_personalized_ads = false;
  sdk_->script.form_shown = true;
  (void)service->InitializeAsync();
  RunFrames(1);
  ASSERT_TRUE(service->IsInitialized());
  // The pair is "can show ads" followed by "can show personalised ads", as scripted above.
  EXPECT_EQ(service->ConsentResult(), (ConsentResult{true, false}));
  auto shown = service->ShowConsentFormIfRequiredAsync();
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(shown.Result());

  // With an SDK that never answers, only the cancellation can end the call, and it ends as false
  // instead of throwing.
  sdk_->script.answer_mode = AnswerMode::Never;
  async::CancellationTokenSource cancel;
  auto waiting = service->ShowConsentFormIfRequiredAsync(cancel.Token());
  cancel.Cancel();
  RunUntil([&] { return waiting.IsCompleted(); });
  EXPECT_FALSE(waiting.Result());

  std::vector<ConsentResult> changes;
  const auto id = service->AddConsentChanged([&](ConsentResult r) { changes.push_back(r); });
  // The SDK callback is in place while a listener is registered, and removing the one listener
  // takes it away again.
  ASSERT_TRUE(driver_.HasStatusChangedCallback());
  // Changed just before the event fires, so the listener's {true, true} shows that the values are
  // read at that moment.
  sdk_->script.can_show_personalized_ads = true;
  driver_.FireStatusChanged();
  EXPECT_EQ(changes, (std::vector<ConsentResult>{{true, true}}));
  service->RemoveConsentChanged(id);
  EXPECT_FALSE(driver_.HasStatusChangedCallback());
}

TEST_F(ConsentSdkServiceTest, TrackingIsAuthorisedAndTheFirstRequestReportsItOnce) {
  AppTrackingTransparencyService att;
  int raised = 0;
  // Adds 1 for an authorised event and 100 for a refused one, so a total of 1 after two requests
  // means exactly one event, and an authorised one.
  AppTrackingTransparencyService::AddTrackingAuthorizationChanged([&](bool on) { raised += on ? 1 : 100; });
  EXPECT_TRUE(att.IsTrackingAuthorized());
  EXPECT_FALSE(att.IsAttRequired());
  EXPECT_TRUE(att.RequestAttIfRequiredAsync().Result());
  EXPECT_TRUE(att.RequestAttIfRequiredAsync().Result());
  EXPECT_EQ(raised, 1);
  AppTrackingTransparencyService::Initialize();
  EXPECT_TRUE(AppTrackingTransparencyService::PrevIsTrackingAuthorized());
}

}  // namespace
}  // namespace bc::support::user_agreement
