#pragma once

#include <functional>
#include <memory>

namespace bc::sdk::consent {

// The consent status as the consent-management SDK reports it.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// The consent-management SDK that collects advertising consent where the
// GDPR applies. Callbacks come on the main thread.
class IConsentSdk {
 public:
  virtual ~IConsentSdk() = default;

  virtual void SetDebugLogging(bool enabled) = 0;
  virtual void Initialize(std::function<void(ConsentStatus)> on_complete) = 0;
  virtual bool IsGdprApplied() const = 0;
  virtual bool CanShowAds() const = 0;
  virtual bool CanShowPersonalizedAds() const = 0;
  virtual bool IsConsentFormRequired() const = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void ShowConsentForm(std::function<void()> on_complete) = 0;
  virtual void ShowConsentFormIfRequired(std::function<void(bool shown)> on_complete) = 0;
  // The one status-changed slot; an empty function clears it.
  virtual void SetStatusChangedCallback(std::function<void()> callback) = 0;
};

// The SDK in use: a FakeConsentSdk that answers at once unless replaced.
class ConsentSdk {
 public:
  static std::shared_ptr<IConsentSdk> Get();
  // None restores a fresh stand-in.
  static void Set(std::shared_ptr<IConsentSdk> sdk);
};

}  // namespace bc::sdk::consent
