/*
 * Keeps the agreement package's services in one function-local state object and hands them out.
 * InitializeAsync creates the consent SDK service and the package's own consent service, then
 * awaits the SDK and turns its failures into an error code. The SDK service also serves the own
 * service as its GDPR helper, so both judge by the same answer. Until IsInitialized holds, the
 * privacy query answers false and the two page openers only log an error.
 */
#include "support/user_agreement/user_agreement_manager.h"

#include <exception>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/core/statics.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/object_template.h"
#include "support/connectivity/velmora_internet.h"
#include "support/consent_sdk/consent_sdk_errors.h"
#include "support/log/package_loggers.h"
#include "support/user_agreement/task_extensions.h"
#include "support/user_agreement/user_agreement_config_asset.h"
#include "support/user_agreement/velmora_consent_form_template.h"

namespace bc::support::user_agreement {

namespace {

using Log = UserAgreementVLog;

constexpr const char* kNotInitialized = "Not initialized!, Please call UserAgreement.InitializeAsync";

struct ManagerState {
  std::unique_ptr<AppTrackingTransparencyService> att;
  std::shared_ptr<SystemLocalizationService> localization = std::make_shared<SystemLocalizationService>();
  std::shared_ptr<user_agreement::ConsentSdkService> consent_sdk;
  std::shared_ptr<user_agreement::VelmoraConsentService> own;
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

// Replaces the whole state, which also makes a new localization service. References handed out
// earlier by the accessors must not be used after this.
const core::StaticReset reset_manager{"support.user_agreement.manager", [] { State() = ManagerState{}; }};

const char* Text(bool value) { return value ? "True" : "False"; }

std::string FullText(const std::exception& e) {
  return std::string(core::ExceptionTypeName(e)) + ": " + e.what();
}

// Returns null after logging when the asset is missing, so callers must test the result before
// they read an address.
std::shared_ptr<UserAgreementConfigAsset> Config() {
  auto asset = UserAgreementConfigAsset::GetOrLoad();
  if (!asset) Log::Error("UserAgreementConfigAsset was not found in the resources.");
  return asset;
}

}  // namespace

std::shared_ptr<IVelmoraConsentForm> UserAgreementManager::CreateDefaultVelmoraConsentForm() {
  EnsureVelmoraConsentFormTemplate();
  const auto prefab = engine::Resources::Load<engine::ObjectTemplate>(kVelmoraConsentFormResource);
  auto object = prefab ? prefab->Build() : nullptr;
  if (!object) {
    throw Log::Fatal(core::InvalidOperationException("The VelmoraConsentForm template is missing from the resources."));
  }
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (scene == nullptr) scene = &engine::SceneManager::DontDestroyOnLoadScene();
  scene->AddRootGameObject(object);
  auto* form = object->GetComponent<VelmoraConsentForm>();
  if (form == nullptr) throw Log::Fatal(core::InvalidOperationException("The VelmoraConsentForm template has no form."));
  // A second dialog gives way to the live one (it destroys itself on waking).
  VelmoraConsentForm* live = VelmoraConsentForm::Instance();
  if (live != nullptr) form = live;
  // This may initialise the live dialog a second time. The dialog and the SDK service share one
  // localization service, so both follow the same language.
  form->Initialize(std::make_shared<FontAssetProvider>(), State().localization);
  return std::dynamic_pointer_cast<VelmoraConsentForm>(form->shared_from_this());
}

async::Task<InitResult> UserAgreementManager::InitializeAsync(async::CancellationToken token) {
  // The dialog is made only while the own service, which keeps it, does not exist.
  std::shared_ptr<IVelmoraConsentForm> form;
  // After a start that timed out, the own service exists while IsInitialized is still false; a
  // retry then passes a null form and keeps the first dialog.
  if (!IsInitialized() && !State().own) form = CreateDefaultVelmoraConsentForm();
  co_return co_await InitializeAsync(std::move(form), std::move(token));
}

async::Task<InitResult> UserAgreementManager::InitializeAsync(std::shared_ptr<IVelmoraConsentForm> form,
                                                              async::CancellationToken token) {
  if (IsInitialized()) {
    Log::Debug("UserAgreementManager is already initialized");
    co_return InitResult{ErrorCode::None};
  }
  auto& state = State();
  // Both services are created before the await and stay in the state when the start fails. A later
  // call reuses them, ignores its form argument and only repeats the SDK's initialisation.
  if (!state.consent_sdk) state.consent_sdk = std::make_shared<user_agreement::ConsentSdkService>(state.localization);
  if (!state.own) {
    state.own = std::make_shared<user_agreement::VelmoraConsentService>(
        std::move(form), state.consent_sdk, std::make_shared<VelmoraConsentStateStorage>());
  }
  // The local copy keeps the service alive through the await even if the state is reset meanwhile.
  const auto consent_sdk = state.consent_sdk;
  ErrorCode code = ErrorCode::None;
  // Handlers are tried in order, so the one for std::exception has to stay last; placed earlier it
  // would turn a cancellation or time-out into Fatal.
  try {
    co_await consent_sdk->InitializeAsync(std::move(token));
    Log::Info("UserAgreementManager Successfully Initialized");
  } catch (const core::OperationCanceledException& e) {
    Log::Warning(e.what());
    code = ErrorCode::Cancelled;
  } catch (const NetworkNotConnectedException&) {
    Log::Warning("Not Connected Network");
    code = ErrorCode::NetworkNotConnected;
  } catch (const core::TimeoutException& e) {
    Log::Warning(e.what());
    code = ErrorCode::Timeout;
  } catch (const std::exception& e) {
    Log::Error(FullText(e));
    code = ErrorCode::Fatal;
  }
  co_return InitResult{code};
}

// Needs both services and asks the SDK service each time instead of keeping a flag, so code that
// has tested it can dereference either pointer.
bool UserAgreementManager::IsInitialized() {
  const auto& state = State();
  return state.own != nullptr && state.consent_sdk != nullptr && state.consent_sdk->IsInitialized();
}

// Created at first use and independent of InitializeAsync, so it can be asked before the package
// has started.
AppTrackingTransparencyService& UserAgreementManager::AttService() {
  auto& state = State();
  if (!state.att) state.att = std::make_unique<AppTrackingTransparencyService>();
  return *state.att;
}

ConsentSdkService& UserAgreementManager::ConsentSdkService() {
  auto& state = State();
  // Throws only while the service does not exist; after a failed start it is returned although
  // IsInitialized is false.
  if (!state.consent_sdk) throw Log::Fatal(core::InvalidOperationException(kNotInitialized));
  return *state.consent_sdk;
}

VelmoraConsentService& UserAgreementManager::VelmoraConsentService() {
  auto& state = State();
  if (!state.own) throw Log::Fatal(core::InvalidOperationException(kNotInitialized));
  return *state.own;
}

// Where the GDPR applies, the own service answers true by itself, so the SDK's personalized-ads
// result decides; elsewhere the player's stored agreement is needed as well.
bool UserAgreementManager::IsPrivacyCollectionAuthorized() {
  if (!IsInitialized()) {
    Log::Verbose("Not initialized");
    return false;
  }
  const bool own = State().own->IsAuthorized();
  const bool personalized = State().consent_sdk->ConsentResult().CanShowPersonalizedAds;
  const bool tracking = AttService().IsTrackingAuthorized();
  Log::Verbose(core::Format("IsAuthorized: {0}, CanShowPersonalizedAds: {1}, IsTrackingAuthorized: {2}", Text(own),
                            Text(personalized), Text(tracking)));
  return own && personalized;
}

void UserAgreementManager::ShowTermsOfService() {
  if (!IsInitialized()) {
    Log::Error(kNotInitialized);
    return;
  }
  if (auto config = Config()) connectivity::VelmoraNative::OpenURL(config->TermsOfServiceUri);
}

void UserAgreementManager::ShowPrivacyPolicy() {
  if (!IsInitialized()) {
    Log::Error(kNotInitialized);
    return;
  }
  auto& consent_sdk = *State().consent_sdk;
  // Where the GDPR applies, the SDK's consent form takes the place of the policy page, and this
  // method returns without awaiting it.
  if (consent_sdk.IsGdprRequired()) {
    TaskExtensions::ForgetAsync(consent_sdk.ShowConsentFormAsync());
    return;
  }
  if (auto config = Config()) connectivity::VelmoraNative::OpenURL(config->PrivacyPolicyUri);
}

}  // namespace bc::support::user_agreement
