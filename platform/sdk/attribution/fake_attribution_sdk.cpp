/*
 * Records attribution SDK calls in memory and keeps the one process-wide SDK pointer. Each
 * recorded call appends its name to calls and its details to a member of its own, so calls alone
 * shows the order across operations. No order is enforced: an event sent before InitSdk is
 * journalled like any other.
 */
#include "platform/sdk/attribution/fake_attribution_sdk.h"

#include <utility>

#include "platform/core/statics.h"

namespace bc::sdk::attribution {
namespace {

// The function-local static is built on first use, so static initialisers elsewhere can reach it
// in any order.
std::shared_ptr<IAttributionSdk>& Slot() {
  static std::shared_ptr<IAttributionSdk> sdk;
  return sdk;
}

const core::StaticReset reset_sdk{"sdk.attribution", [] { Slot().reset(); }};

}  // namespace

void FakeAttributionSdk::InitSdk(const std::string& dev_key, const std::string& app_id, const std::string& receiver) {
  calls.emplace_back("InitSdk");
  inits.push_back(InitCall{dev_key, app_id, receiver});
  initialized = true;
}

void FakeAttributionSdk::SetIsDebug(bool enabled) {
  calls.emplace_back("SetIsDebug");
  debug_settings.push_back(enabled);
}

void FakeAttributionSdk::SetCustomerUserId(const std::string& user_id) {
  calls.emplace_back("SetCustomerUserId");
  customer_user_ids.push_back(user_id);
}

void FakeAttributionSdk::SetConsentData(const ConsentData& consent) {
  calls.emplace_back("SetConsentData");
  consents.push_back(consent);
}

void FakeAttributionSdk::EnableTcfDataCollection(bool enabled) {
  calls.emplace_back("EnableTcfDataCollection");
  tcf_collection_settings.push_back(enabled);
}

void FakeAttributionSdk::StartSdk() {
  calls.emplace_back("StartSdk");
  ++start_calls;
}

void FakeAttributionSdk::SendEvent(const std::string& event_name, const core::TextMap& values) {
  calls.emplace_back("SendEvent");
  events.push_back(InAppEvent{event_name, values});
}

std::shared_ptr<IAttributionSdk> AttributionSdk::Get() {
  auto& sdk = Slot();
  // The new object stays in the slot, so later Get calls share its journal until a Set or reset.
  if (sdk == nullptr) sdk = std::make_shared<FakeAttributionSdk>();
  return sdk;
}

void AttributionSdk::Set(std::shared_ptr<IAttributionSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace bc::sdk::attribution
