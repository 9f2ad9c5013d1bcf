#pragma once

#include <string>
#include <vector>

#include "platform/sdk/attribution/attribution_sdk.h"

namespace bc::sdk::attribution {

// The headless stand-in of the SDK: it journals every call with its
// arguments. InitSdk marks it initialised; tests may set the flag themselves.
class FakeAttributionSdk : public IAttributionSdk {
 public:
  struct InitCall {
    std::string dev_key;
    std::string app_id;
    std::string receiver;
    friend bool operator==(const InitCall&, const InitCall&) = default;
  };
  struct InAppEvent {
    std::string name;
    core::TextMap values;
    friend bool operator==(const InAppEvent&, const InAppEvent&) = default;
  };

  bool initialized = false;

  bool IsInitialized() const override { return initialized; }
  void InitSdk(const std::string& dev_key, const std::string& app_id, const std::string& receiver) override;
  void SetIsDebug(bool enabled) override;
  void SetCustomerUserId(const std::string& user_id) override;
  void SetConsentData(const ConsentData& consent) override;
  void EnableTcfDataCollection(bool enabled) override;
  void StartSdk() override;
  void SendEvent(const std::string& event_name, const core::TextMap& values) override;

  // Journal: every operation's name in call order ("InitSdk", "SetIsDebug",
  // "SetCustomerUserId", "SetConsentData", "EnableTcfDataCollection",
  // "StartSdk", "SendEvent"), then each one's arguments.
  std::vector<std::string> calls;
  std::vector<InitCall> inits;
  std::vector<bool> debug_settings;
  std::vector<std::string> customer_user_ids;
  std::vector<ConsentData> consents;
  std::vector<bool> tcf_collection_settings;
  int start_calls = 0;
  std::vector<InAppEvent> events;
};

}  // namespace bc::sdk::attribution
