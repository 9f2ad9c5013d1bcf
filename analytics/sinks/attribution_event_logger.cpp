/*
 * Turns a game event into a flat text map and passes it to the attribution SDK. Each send first
 * brings the SDK's customer user id up to date, then converts the parameters, adds the fixed
 * entries and sends if an SDK object exists. Item traces are not forwarded, and custom events only
 * log a warning.
 */
#include "analytics/sinks/attribution_event_logger.h"

#include "analytics/stringifier.h"
#include "platform/core/errors.h"
#include "platform/core/text_map.h"
#include "platform/sdk/attribution/attribution_sdk.h"
#include "support/log/package_loggers.h"

namespace bc::analytics {
namespace {

using Log = support::EventLoggingVLog;

// The SDK takes a dictionary: a second entry of one name is refused.
void Add(core::TextMap& values, const std::string& key, const std::string& value) {
  // A parameter called "env", for example, is added first, so the later fixed "env" entry throws
  // and the event never reaches the SDK.
  if (values.Contains(key)) {
    throw core::ArgumentException("An item with the same key has already been added. Key: " + key);
  }
  values.Set(key, value);
}

}  // namespace

bool AttributionEventLogger::IsAttributionSdkInitialized() {
  const auto sdk = sdk::attribution::AttributionSdk::Get();
  return sdk != nullptr && sdk->IsInitialized();
}

void AttributionEventLogger::UpdateCustomUserId(const std::string& userId) {
  // The id is remembered only once it has been handed over. One skipped because the SDK was not
  // initialised is therefore tried again with the next event.
  if (!IsAttributionSdkInitialized() || userId == customUserId_) return;
  sdk::attribution::AttributionSdk::Get()->SetCustomerUserId(userId);
  customUserId_ = userId;
}

void AttributionEventLogger::SendGameEvent(const std::string& eventName, const EventLogParamList& parameters,
                                           const EventLogItemTraceList&, const EventLogConfig& config,
                                           const EventLogUserProperty& userProperty) {
  Log::Debug("eventName: " + eventName +
             ", IsAttributionSdkInitialized: " + (IsAttributionSdkInitialized() ? "True" : "False"));
  UpdateCustomUserId(userProperty.UserId);
  core::TextMap values;
  // Numbers become locale-independent text here, as the map holds only strings.
  for (const auto& parameter : parameters) Add(values, parameter.name, Stringifier::FromObject(parameter.value));
  Add(values, "message", "GAME_EVENT");
  Add(values, "game_id", std::to_string(config.GameId));
  Add(values, "env", config.Env);
  Add(values, "log_api_ver", config.LogApiVersion);
  // Passed on before the SDK has started too: it keeps events until then.
  const auto sdk = sdk::attribution::AttributionSdk::Get();
  if (sdk != nullptr) sdk->SendEvent(eventName, values);
}

void AttributionEventLogger::SendCustomEvent(const std::string&, const std::string&, const EventValueMap&,
                                             const EventLogConfig&, const EventLogUserProperty&) {
  Log::Warning("No logger supported");
}

}  // namespace bc::analytics
