#pragma once

#include <memory>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "support/consent_sdk/app_tracking_transparency_service.h"
#include "support/consent_sdk/consent_sdk_service.h"
#include "support/user_agreement/error_code.h"
#include "support/user_agreement/localization_service.h"
#include "support/user_agreement/velmora_consent_form.h"
#include "support/user_agreement/velmora_consent_service.h"

namespace bc::support::user_agreement {

// The static entry of the agreement package: started once by the title flow,
// then asked by the login, the settings screen and the analytics starter.
class UserAgreementManager {
 public:
  // Starts the consent SDK (bounded by its time-out) and the package's own
  // consent service with the default dialog. Never fails by error.
  static async::Task<InitResult> InitializeAsync(async::CancellationToken token = {});
  static async::Task<InitResult> InitializeAsync(std::shared_ptr<IVelmoraConsentForm> form,
                                                 async::CancellationToken token = {});

  // The default dialog: the "VelmoraConsentForm" template of the resources,
  // placed in the active scene and initialised.
  static std::shared_ptr<IVelmoraConsentForm> CreateDefaultVelmoraConsentForm();

  static bool IsInitialized();
  static AppTrackingTransparencyService& AttService();
  // The concrete service, so that callers also reach IsGdprRequired.
  static user_agreement::ConsentSdkService& ConsentSdkService();
  static user_agreement::VelmoraConsentService& VelmoraConsentService();

  static bool IsPrivacyCollectionAuthorized();
  static void ShowTermsOfService();
  static void ShowPrivacyPolicy();
};

}  // namespace bc::support::user_agreement
