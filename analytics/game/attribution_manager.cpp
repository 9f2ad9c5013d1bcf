/*
 * Drives the shared attribution SDK in two steps: Awake initialises it, and StartAttribution later
 * passes on the user and consent and starts it. StartAttribution does no initialising of its own,
 * so it counts on Awake having run.
 */
#include "analytics/game/attribution_manager.h"

#include "analytics/event_log_settings.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sdk/attribution/attribution_sdk.h"
#include "support/consent_sdk/consent_sdk_service.h"
#include "support/user_agreement/user_agreement_manager.h"

namespace bc::analytics {

using sdk::attribution::AttributionSdk;
using sdk::attribution::ConsentData;

void AttributionManager::Awake() {
  const EventLogSettings settings = EventLogSettings::Current();
  const auto sdk = AttributionSdk::Get();
  sdk->InitSdk(settings.attributionDevKey, settings.attributionAppId, gameObject().name());
  sdk->SetIsDebug(false);
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void AttributionManager::StartAttribution(const std::string& userId) {
  // One service object answers both as GDPR helper and as consent source.
  auto& consent = support::user_agreement::UserAgreementManager::ConsentSdkService();
  StartAttribution(userId, consent, consent);
}

void AttributionManager::StartAttribution(const std::string& userId, support::user_agreement::IGdprHelper& gdpr,
                                          support::user_agreement::IConsentSdkService& consent) {
  const auto sdk = AttributionSdk::Get();
  // With an empty id this call leaves the customer id untouched, and the SDK still starts.
  if (!userId.empty()) sdk->SetCustomerUserId(userId);
  // The consent result is read only when GDPR applies; ads allowed but personalised ads refused
  // gives ForGdprUser(true, false).
  ConsentData data = ConsentData::ForNonGdprUser();
  if (gdpr.IsGdprRequired()) {
    const auto result = consent.ConsentResult();
    data = ConsentData::ForGdprUser(result.CanShowAds, result.CanShowPersonalizedAds);
  }
  // Handed over before StartSdk so that the consent is in place when the SDK starts.
  sdk->SetConsentData(data);
  sdk->EnableTcfDataCollection(true);
  sdk->StartSdk();
  engine::LogConsole::Log("The attribution SDK was started.");
}

}  // namespace bc::analytics
