#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/async/timer_service.h"
#include "platform/core/event.h"
#include "platform/engine/network_reachability.h"
#include "platform/sdk/consent/consent_sdk.h"
#include "support/consent_sdk/iconsent_sdk_service.h"
#include "support/user_agreement/gdpr_helper.h"
#include "support/user_agreement/localization_service.h"

namespace bc::support::user_agreement {

// What the wrapper runs against; every empty member means the engine's own.
struct ConsentSdkEnvironment {
  std::shared_ptr<sdk::consent::IConsentSdk> sdk;             // ConsentSdk::Get() when none
  async::TimerService* timers = nullptr;                      // TimerService::Default() when none
  std::function<engine::NetworkReachability()> reachability;  // the engine's when empty
  std::function<bool()> is_editor;                            // Application::IsEditor when empty
};

// Wraps the consent-management SDK: decides from the device's region whether
// it is involved at all, bounds its start-up by a time-out and turns its
// callbacks into tasks. Main thread; the SDK's answers are read live.
class ConsentSdkService : public IConsentSdkService, public IGdprHelper {
 public:
  static constexpr std::chrono::seconds kInitializeTimeout{10};

  using Environment = ConsentSdkEnvironment;

  explicit ConsentSdkService(std::shared_ptr<ILocalizationService> localization)
      : ConsentSdkService(std::move(localization), Environment{}) {}
  ConsentSdkService(std::shared_ptr<ILocalizationService> localization, Environment environment);
  ~ConsentSdkService() override;
  ConsentSdkService(const ConsentSdkService&) = delete;
  ConsentSdkService& operator=(const ConsentSdkService&) = delete;

  bool IsInitialized() const override { return initialized_; }
  user_agreement::ConsentResult ConsentResult() override;
  core::HandlerId AddConsentChanged(std::function<void(user_agreement::ConsentResult)> handler) override;
  bool RemoveConsentChanged(core::HandlerId id) override;
  async::Task<void> InitializeAsync(async::CancellationToken token = {}) override;
  async::Task<void> ShowConsentFormAsync(async::CancellationToken token = {}) override;
  async::Task<bool> ShowConsentFormIfRequiredAsync(async::CancellationToken token = {}) override;
  bool CanShowAds() override { return sdk_->CanShowAds(); }
  bool CanShowPersonalizedAds() override { return sdk_->CanShowPersonalizedAds(); }
  bool IsConsentFormRequired() override { return sdk_->IsConsentFormRequired(); }
  bool IsConsentFormAvailable() override { return sdk_->IsConsentFormAvailable(); }

  bool IsGdprRequired() override;
  bool IsSystemCountryGdpr();

 private:
  bool IsEditor() const;

  std::shared_ptr<ILocalizationService> localization_;
  std::shared_ptr<sdk::consent::IConsentSdk> sdk_;
  async::TimerService& timers_;
  std::function<engine::NetworkReachability()> reachability_;
  std::function<bool()> is_editor_;
  bool initialized_ = false;
  core::Event<user_agreement::ConsentResult> consent_changed_;
};

}  // namespace bc::support::user_agreement
