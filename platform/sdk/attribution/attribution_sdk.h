#pragma once

#include <memory>
#include <string>

#include "platform/core/text_map.h"

namespace bc::sdk::attribution {

// What the player agreed to, as the install-attribution SDK takes it: either
// a user under the GDPR with the two answers, or a user outside it.
struct ConsentData {
  bool is_gdpr_user = false;
  bool has_consent_for_data_usage = false;
  bool has_consent_for_ads_personalization = false;

  static ConsentData ForGdprUser(bool data_usage, bool ads_personalization) {
    return ConsentData{true, data_usage, ads_personalization};
  }
  static ConsentData ForNonGdprUser() { return ConsentData{}; }

  friend bool operator==(const ConsentData&, const ConsentData&) = default;
};

// The install-attribution SDK: set up once with the developer key and the
// store app id, started after consent is known, and fed in-app events.
// Main thread only.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;

  virtual bool IsInitialized() const = 0;
  // `receiver` names the object that gets the SDK's conversion callbacks.
  virtual void InitSdk(const std::string& dev_key, const std::string& app_id, const std::string& receiver) = 0;
  virtual void SetIsDebug(bool enabled) = 0;
  virtual void SetCustomerUserId(const std::string& user_id) = 0;
  virtual void SetConsentData(const ConsentData& consent) = 0;
  virtual void EnableTcfDataCollection(bool enabled) = 0;
  virtual void StartSdk() = 0;
  virtual void SendEvent(const std::string& event_name, const core::TextMap& values) = 0;
};

// The SDK in use: a FakeAttributionSdk unless replaced.
class AttributionSdk {
 public:
  static std::shared_ptr<IAttributionSdk> Get();
  // None restores a fresh stand-in.
  static void Set(std::shared_ptr<IAttributionSdk> sdk);
};

}  // namespace bc::sdk::attribution
