/*
 * Runs the consent service, its dialog, its storage and the static manager against fakes, with no
 * device or network. An answer travels from the dialog through the service into
 * engine::Preferences, where the tests read back the raw text. Locale source, consent SDK and
 * reachability source are global settings, so a test installs them before the code that asks for
 * them. The manager tests add a scripted SDK and a controlled clock to reach each result code.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/task_completion_source.h"
#include "platform/engine/device/device_locale.h"
#include "platform/engine/network_reachability.h"
#include "platform/engine/preferences.h"
#include "platform/engine/ui/text_links.h"
#include "platform/engine/url_opener.h"
#include "platform/sdk/consent/fake_consent_sdk.h"
#include "support/user_agreement/task_extensions.h"
#include "support/user_agreement/user_agreement_manager.h"
#include "support/user_agreement/velmora_consent_form_template.h"
#include "support/user_agreement/velmora_consent_service.h"
#include "support/user_agreement/velmora_consent_state_storage.h"
#include "tests/support/user_agreement/engine_fixture.h"

namespace bc::support::user_agreement {
namespace {

using sdk::consent::AnswerMode;
using sdk::consent::ConsentSdk;
using sdk::consent::FakeConsentSdk;
using Storage = VelmoraConsentStateStorage;

// The answer is a plain field, so a test can change it after the object is created. The default of
// false sends the service down the path that uses dialog and storage.
struct FixedGdpr : IGdprHelper {
  bool required = false;
  bool IsGdprRequired() override { return required; }
};

struct FixedLocale : engine::ILocaleSource {
  std::string name;
  explicit FixedLocale(std::string n) : name(std::move(n)) {}
  std::string CultureName() const override { return name; }
};

// The form holds this object through a shared pointer, so a test can change the code on its own
// copy of the pointer and have an already built form pick up the new language.
struct FixedLocalization : ILocalizationService {
  std::string code = "en";
  std::string country = "KR";
  std::string GetLocalizationCode() override { return code; }
  std::string GetCountryCode() override { return country; }
};

// Builds the font name from the code it is asked for, so a test can see which language the form
// settled on, for example "font-en" when "fr" has fallen back.
struct CodeFonts : IFontAssetProvider {
  engine::FontAssetHandle GetFontAsset(std::string_view code) override {
    return engine::FontAsset::Named("font-" + std::string(code));
  }
};

// A dialog whose answer the test gives.
struct ScriptedForm : IVelmoraConsentForm {
  // Agreed, with a default-valued time, unless the test assigns something else before the dialog
  // is shown.
  VelmoraConsentState answer{true, {}};
  int shows = 0;
  // Completes at once and ignores the token, so a service call that shows this form needs no
  // frames. The counter is the evidence that the dialog was or was not reached.
  async::Task<void> ShowAsync(async::CancellationToken) override {
    ++shows;
    return async::CompletedTask();
  }
  VelmoraConsentState ConsentState() const override { return answer; }
  void OnSubmit() override {}
};

class UserAgreementTest : public testing_support::EngineFixture {
 protected:
  // The fallback text makes a missing key distinguishable from a key that holds something,
  // including an empty string.
  std::string Stored() const { return engine::Preferences::GetString(Storage::kKey, "<absent>"); }
  // A missing key and an empty text both count as 0. Other text has to be JSON, and the result is
  // the size of its top-level value.
  int StoredCount() const {
    const auto text = engine::Preferences::GetString(Storage::kKey, "");
    return text.empty() ? 0 : static_cast<int>(core::ParseJson(text).size());
  }

  // The object joins the active scene before Initialize, and the form has its texts and fonts when
  // this returns, with no frame run. The caller gets a bare reference and relies on the scene for
  // the object's lifetime.
  VelmoraConsentForm& MakeForm(std::shared_ptr<FixedLocalization> localization) {
    auto object = BuildVelmoraConsentFormTemplate();
    engine::SceneManager::GetActiveScene()->AddRootGameObject(object);
    auto* form = object->GetComponent<VelmoraConsentForm>();
    form->Initialize(std::make_shared<CodeFonts>(), std::move(localization));
    return *form;
  }
};

// A device under GDPR is authorised by that fact alone: the show call completes at once with
// false, meaning no dialog was shown, and the key is never written.
TEST_F(UserAgreementTest, GdprDeviceIsAuthorisedWithoutStorageAndNeverShowsTheDialog) {
  auto gdpr = std::make_shared<FixedGdpr>();
  gdpr->required = true;
  auto form = std::make_shared<ScriptedForm>();
  VelmoraConsentService service(form, gdpr, std::make_shared<Storage>());
  EXPECT_TRUE(service.IsAuthorized());
  EXPECT_FALSE(service.IsConsentFormRequired());
  auto shown = service.ShowConsentFormIfRequiredAsync();
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_FALSE(shown.Result());
  EXPECT_EQ(form->shows, 0);
  EXPECT_EQ(Stored(), "<absent>");
}

// Follows one service through withdraw, agree, agree again and withdraw. Only the second and the
// last step change the stored text and reach the listener.
TEST_F(UserAgreementTest, AgreeingStoresOnceAndClearingStoresOnlyAfterAnAgreement) {
  VelmoraConsentService service(std::make_shared<ScriptedForm>(), std::make_shared<FixedGdpr>(),
                                std::make_shared<Storage>());
  std::vector<bool> changes;
  VelmoraConsentService::AddConsentChanged([&](const VelmoraConsentState& s) { changes.push_back(s.isAgreed); });

  service.ClearAll();
  EXPECT_EQ(Stored(), "<absent>") << "nothing to withdraw";
  EXPECT_TRUE(service.IsConsentFormRequired());

  // Seven fractional digits and an offset have to survive parsing and formatting unchanged,
  // because the stored text is compared as a whole.
  const auto at = *ParseDateTimeOffset("2024-05-01T21:04:05.1234567+09:00");
  service.SaveAgreement({true, at});
  EXPECT_EQ(Stored(), R"([{"isAgreed":true,"agreedAt":"2024-05-01T21:04:05.1234567+09:00"}])");
  const std::string first = Stored();
  // The later time is what makes the check work: had the second agreement been written, the text
  // would now carry the June date.
  service.SaveAgreement({true, *ParseDateTimeOffset("2024-06-01T10:00:00.0000000+09:00")});
  EXPECT_EQ(Stored(), first) << "agreeing again stores nothing";
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  EXPECT_TRUE(service.IsAuthorized());

  // With an agreement present, withdrawing leaves one entry that reads as not agreed. The key is
  // neither removed nor given a second entry.
  service.ClearAll();
  EXPECT_EQ(StoredCount(), 1);
  EXPECT_FALSE(service.LoadIsAgreed());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(UserAgreementTest, AStoredValueThatIsNotAnArrayReadsAsNoAgreementAndIsReplaced) {
  Storage storage;
  // In turn: an object in place of an array, text that is no JSON, an array of numbers, and an
  // entry whose flag has the wrong type.
  for (const char* bad : {"{\"isAgreed\":true}", "not json", "[1,2]", "[{\"isAgreed\":\"yes\"}]"}) {
    engine::Preferences::SetString(Storage::kKey, bad);
    // Clearing the log each round makes sure the message found below belongs to the current value.
    capture_.Clear();
    EXPECT_TRUE(storage.FindAll().empty()) << bad;
    EXPECT_TRUE(Logged("counts as none")) << bad;
  }
  // The last bad text is still under the key here, so saving has to replace it. Appending to it or
  // failing on it would not give a count of 1.
  VelmoraConsentService service(std::make_shared<ScriptedForm>(), std::make_shared<FixedGdpr>(),
                                std::make_shared<Storage>());
  service.SaveAgreement({true, LocalNowWithOffset()});
  EXPECT_TRUE(service.LoadIsAgreed());
  EXPECT_EQ(StoredCount(), 1);

  // The storage's own ClearAll removes the key altogether, unlike the service's, which keeps a
  // withdrawn entry. Calling it again with no key present changes nothing.
  storage.ClearAll();
  EXPECT_FALSE(storage.Exists());
  storage.ClearAll();
  EXPECT_FALSE(storage.Exists());
}

TEST_F(UserAgreementTest, LanguageCodesOfCultures) {
  struct Case {
    const char* culture;
    const char* code;
  };
  // Chinese is split by script or region: Hant, HK and TW give "zh-tw", Hans and CN give "zh-cn".
  // Other cultures keep only the language, also when written with an underscore and an encoding
  // suffix, so "ja_JP.UTF-8" gives "ja".
  for (const Case c : {Case{"zh-Hant-TW", "zh-tw"}, Case{"zh-HK", "zh-tw"}, Case{"zh-TW", "zh-tw"},
                       Case{"zh-Hans-CN", "zh-cn"}, Case{"zh-CN", "zh-cn"}, Case{"ko-KR", "ko"}, Case{"fr-FR", "fr"},
                       Case{"ja_JP.UTF-8", "ja"}}) {
    engine::DeviceLocale::SetSource(std::make_shared<FixedLocale>(c.culture));
    EXPECT_EQ(SystemLocalizationService().GetLocalizationCode(), c.code) << c.culture;
  }
  engine::DeviceLocale::SetSource(std::make_shared<FixedLocale>("de-DE"));
  EXPECT_EQ(SystemLocalizationService().GetCountryCode(), "DE");
}

TEST_F(UserAgreementTest, DialogTextsFollowTheLanguageAndFallBackToEnglish) {
  auto localization = std::make_shared<FixedLocalization>();
  // French falls back to English, and the font follows the fallback too: the form asks for "en",
  // not for the device's code.
  localization->code = "fr";
  auto& form = MakeForm(localization);
  EXPECT_EQ(form.title->text, "Notice");
  EXPECT_EQ(form.title->font, engine::FontAsset::Named("font-en"));
  EXPECT_EQ(form.agreeButtonLabel->text, "<color=#00a2ff>I Agree</color>");
  const std::string& primary = form.primaryDescription->text;
  EXPECT_NE(primary.find(VelmoraConsentForm::LinkMarkup(form.configAsset->TermsOfServiceUri, "Terms of Use")),
            std::string::npos)
      << primary;
  // Opening braces left in the text would mean that a placeholder was not filled in.
  EXPECT_EQ(primary.find("{{"), std::string::npos);

  // UpdateLocalizationUi asks the shared localization object again, so text and font both switch
  // without building a new form.
  localization->code = "zh-tw";
  form.UpdateLocalizationUi();
  EXPECT_EQ(form.title->text, "提醒");
  EXPECT_EQ(form.agreeButtonLabel->font, engine::FontAsset::Named("font-zh-tw"));
  EXPECT_NE(form.primaryDescription->text.find("使用條款"), std::string::npos);
}

TEST_F(UserAgreementTest, DismissedDialogCountsAsShownAndASecondShowWaitsForTheFirst) {
  auto localization = std::make_shared<FixedLocalization>();
  auto& form = MakeForm(localization);
  // The service takes a shared pointer while MakeForm returns a reference, so ownership is
  // recovered from the component itself and cast back to its type.
  auto form_ptr = std::dynamic_pointer_cast<VelmoraConsentForm>(form.shared_from_this());
  VelmoraConsentService service(form_ptr, std::make_shared<FixedGdpr>(), std::make_shared<Storage>());
  // The form hides itself when it starts, which takes a frame. The show below comes after that.
  RunFrames(1);
  EXPECT_FALSE(form.gameObject().activeSelf()) << "hidden once started";

  auto first = service.ShowConsentFormIfRequiredAsync();
  EXPECT_TRUE(form.IsInShowProcess());
  EXPECT_TRUE(form.gameObject().activeSelf());
  // Joins the show already running instead of starting another, so the single click below
  // completes both tasks.
  auto second = form.ShowAsync();
  EXPECT_FALSE(second.IsCompleted()) << "waits for the pending show";

  ASSERT_TRUE(form.agreeButton->Click());
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_TRUE(first.Result());
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_TRUE(form.ConsentState().isAgreed) << "the second caller sees the player's answer";
  EXPECT_TRUE(service.LoadIsAgreed());
  EXPECT_FALSE(form.gameObject().activeSelf());

  // The stored agreement is withdrawn first, so that the dialog is required again and the next
  // call really shows it.
  service.ClearAll();
  auto dismissed = service.ShowConsentFormIfRequiredAsync();
  // Tapping the background closes the dialog without an answer. The result is still true because
  // it tells that the dialog was shown, not that the player agreed.
  ASSERT_TRUE(form.background->Tap());
  ASSERT_TRUE(dismissed.IsCompleted());
  EXPECT_TRUE(dismissed.Result());
  EXPECT_FALSE(service.LoadIsAgreed());

  async::CancellationTokenSource cancel;
  auto canceled = form.ShowAsync(cancel.Token());
  // Cancelling ends the task at once and also leaves the show process, so the form is not left
  // marked as showing.
  cancel.Cancel();
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_FALSE(form.IsInShowProcess());
}

TEST_F(UserAgreementTest, TappingALinkOpensItsAddressAndElsewhereNothing) {
  auto& form = MakeForm(std::make_shared<FixedLocalization>());
  auto& description = form.primaryDescription->gameObject();
  auto* tap = description.GetComponent<engine::PointerTap>();
  const auto links = engine::FindLinks(form.primaryDescription->text);
  ASSERT_EQ(links.size(), 2u);
  // The second field is the index of the character under the pointer. Index 0 lies before the
  // first link, so no address opens.
  tap->Tap(engine::PointerEventData{{}, 0});
  EXPECT_TRUE(engine::OpenedUrls().empty());
  // One past the first character is inside the second link, which is the privacy policy; the terms
  // of use come first.
  tap->Tap(engine::PointerEventData{{}, links[1].firstCharacter + 1});
  ASSERT_EQ(engine::OpenedUrls().size(), 1u);
  EXPECT_EQ(engine::OpenedUrls()[0], form.configAsset->PrivacyPolicyUri);
}

class UserAgreementManagerTest : public UserAgreementTest {
 protected:
  void SetUp() override {
    engine::DeviceLocale::SetSource(std::make_shared<FixedLocale>("de-DE"));
    // The test keeps the same instance the manager will use, so it can change the script between
    // calls and count what reached the SDK.
    ConsentSdk::Set(sdk_);
    engine::SetInternetReachabilitySource([] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
  }
  std::shared_ptr<FakeConsentSdk> sdk_ = std::make_shared<FakeConsentSdk>();
};

// The order matters: failed attempts leave the manager open to another try, while a successful one
// makes later calls return at once. Success therefore comes last.
TEST_F(UserAgreementManagerTest, FailuresMapToTheirCodes) {
  // Before initialisation, asking for the service throws, while the privacy question simply
  // answers false.
  EXPECT_THROW(UserAgreementManager::VelmoraConsentService(), core::InvalidOperationException);
  EXPECT_FALSE(UserAgreementManager::IsPrivacyCollectionAuthorized());

  engine::SetInternetReachabilitySource([] { return engine::NetworkReachability::NotReachable; });
  // Reachability is checked before the SDK is touched, so the task is complete on return and the
  // call count stays 0.
  auto offline = UserAgreementManager::InitializeAsync(std::make_shared<ScriptedForm>());
  ASSERT_TRUE(offline.IsCompleted());
  EXPECT_EQ(offline.Result().errorCode, ErrorCode::NetworkNotConnected);
  EXPECT_EQ(offline.Result().ToString(), "Success: False, ErrorCode: NetworkNotConnected");
  EXPECT_EQ(sdk_->initialize_calls, 0);

  engine::SetInternetReachabilitySource([] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
  sdk_->script.answer_mode = AnswerMode::Never;
  auto silent = UserAgreementManager::InitializeAsync();
  // After 9999 ms and one frame of zero length the call is still waiting. The frames run by
  // RunUntil then carry it past the limit.
  clock_->Advance(std::chrono::milliseconds(9999));
  RunFrames(1, 0);
  EXPECT_FALSE(silent.IsCompleted());
  RunUntil([&] { return silent.IsCompleted(); });
  EXPECT_EQ(silent.Result().errorCode, ErrorCode::Timeout);

  // The SDK still gives no answer, so it is the token that ends this attempt, and it gets a code
  // of its own instead of Timeout.
  async::CancellationTokenSource cancel;
  auto canceled = UserAgreementManager::InitializeAsync(cancel.Token());
  cancel.Cancel();
  RunUntil([&] { return canceled.IsCompleted(); });
  EXPECT_EQ(canceled.Result().errorCode, ErrorCode::Cancelled);

  sdk_->script.answer_mode = AnswerMode::Immediately;
  sdk_->script.status = sdk::consent::ConsentStatus::Obtained;
  sdk_->script.gdpr_applied = true;
  // Separates two questions: the device is under GDPR, so the consent service is authorised, yet
  // privacy collection stays refused without personalised ads.
  sdk_->script.can_show_personalized_ads = false;
  auto ok = UserAgreementManager::InitializeAsync();
  RunUntil([&] { return ok.IsCompleted(); });
  EXPECT_EQ(ok.Result().ToString(), "Success: True, ErrorCode: None");
  EXPECT_TRUE(UserAgreementManager::IsInitialized());
  EXPECT_TRUE(UserAgreementManager::ConsentSdkService().IsGdprRequired());
  EXPECT_TRUE(UserAgreementManager::VelmoraConsentService().IsAuthorized());
  EXPECT_FALSE(UserAgreementManager::IsPrivacyCollectionAuthorized()) << "no personalised ads";

  // Earlier failed attempts also started the SDK, so the count is compared with its present value,
  // not with 1.
  const int starts = sdk_->initialize_calls;
  auto again = UserAgreementManager::InitializeAsync();
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_TRUE(again.Result().Success());
  EXPECT_EQ(sdk_->initialize_calls, starts);

  UserAgreementManager::ShowPrivacyPolicy();
  EXPECT_EQ(sdk_->show_form_calls, 1) << "GDPR devices get the SDK's form";
  EXPECT_TRUE(engine::OpenedUrls().empty());
  UserAgreementManager::ShowTermsOfService();
  ASSERT_EQ(engine::OpenedUrls().size(), 1u);
  EXPECT_EQ(engine::OpenedUrls()[0],
            "https://policy.velmora.invalid/base-policy/index.html?category=terms-of-service");
}

TEST_F(UserAgreementManagerTest, AnSdkErrorIsFatal) {
  // Throws from inside the call instead of reporting a status. The manager turns that into a
  // completed task with the code Fatal and logs the message.
  struct ThrowingSdk : FakeConsentSdk {
    void Initialize(std::function<void(sdk::consent::ConsentStatus)>) override {
      throw core::IOException("bridge down");
    }
  };
  ConsentSdk::Set(std::make_shared<ThrowingSdk>());
  auto result = UserAgreementManager::InitializeAsync(std::make_shared<ScriptedForm>());
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_EQ(result.Result().errorCode, ErrorCode::Fatal);
  EXPECT_TRUE(Logged("IOException: bridge down"));
}

TEST_F(UserAgreementTest, ForgottenTasksLogTheirFailureAsAWarning) {
  async::TaskCompletionSource<int> valued;
  async::TaskCompletionSource<void> plain;
  async::TaskCompletionSource<void> canceled;
  // All three tasks are handed over while still pending, so their outcome arrives only afterwards.
  TaskExtensions::ForgetAsync(valued.GetTask());
  TaskExtensions::ForgetAsync(plain.GetTask());
  TaskExtensions::ForgetAsync(canceled.GetTask());
  valued.TrySetException(core::IOException("valued failed"));
  plain.TrySetException(core::TimeoutException("plain failed"));
  canceled.TrySetCanceled();
  RunFrames(1);
  // Counts every warning captured, so an unrelated one would fail the test as well.
  int warnings = 0;
  for (const auto& entry : capture_.Entries()) {
    if (entry.severity == engine::LogSeverity::Warning) ++warnings;
  }
  EXPECT_EQ(warnings, 2) << "a cancellation is no failure";
  EXPECT_TRUE(Logged("valued failed"));
  EXPECT_TRUE(Logged("plain failed"));
}

TEST_F(UserAgreementTest, PolicyAddressesFollowTheCompany) {
  UserAgreementConfigAsset asset;
  asset.company = UserAgreementConfigAsset::Company::Fennick;
  asset.AndroidAppId = "  app~1 ";
  asset.LocalizationTexts["en"].title = "edited";
  // Validation derives the addresses from the company, trims the app id and puts the built-in
  // texts back over the edited title.
  asset.OnValidate();
  EXPECT_EQ(asset.PrivacyPolicyUri, "https://policy.fennick.invalid/base-policy/index.html?category=privacy-policy");
  EXPECT_EQ(asset.AndroidAppId, "app~1");
  EXPECT_EQ(asset.LocalizationTexts["en"].title, "Notice");
  // Custom is the choice that leaves a hand-written address alone.
  asset.company = UserAgreementConfigAsset::Company::Custom;
  asset.PrivacyPolicyUri = "https://example.invalid/p";
  asset.FillOutUri();
  EXPECT_EQ(asset.PrivacyPolicyUri, "https://example.invalid/p");
  // A number that matches no handled company is refused with an exception.
  asset.company = static_cast<UserAgreementConfigAsset::Company>(7);
  EXPECT_THROW(asset.FillOutUri(), core::ArgumentOutOfRangeException);

  auto loaded = UserAgreementConfigAsset::GetOrLoad();
  ASSERT_TRUE(loaded) << "the content asset";
  // The shipped asset has to agree with what OnCreate fills in, so a change to one needs the same
  // change in the other.
  UserAgreementConfigAsset fresh;
  fresh.OnCreate();
  EXPECT_EQ(loaded->TermsOfServiceUri, fresh.TermsOfServiceUri);
}

}  // namespace
}  // namespace bc::support::user_agreement
