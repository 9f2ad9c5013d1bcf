#pragma once

#include <string>

#include "analytics/event_logger.h"

namespace bc::analytics {

// Forwards each event to the install-attribution SDK as an in-app event with
// a map of texts: the parameters, then "message", "game_id", "env" and
// "log_api_ver". A name that repeats in that map fails the event.
class AttributionEventLogger final : public IEventLogger {
 public:
  LoggerOptions LoggerOption() const override { return LoggerOptions::Attribution; }
  void SendGameEvent(const std::string& eventName, const EventLogParamList& parameters,
                     const EventLogItemTraceList& itemTraces, const EventLogConfig& config,
                     const EventLogUserProperty& userProperty) override;
  void SendCustomEvent(const std::string& message, const std::string& eventName, const EventValueMap& payload,
                       const EventLogConfig& config, const EventLogUserProperty& userProperty) override;

  // The SDK exists and reports itself initialised.
  static bool IsAttributionSdkInitialized();
  // Gives the SDK `userId` as its customer user id when it is initialised and
  // the id differs from the one given last.
  void UpdateCustomUserId(const std::string& userId);

 private:
  std::string customUserId_;
};

}  // namespace bc::analytics
