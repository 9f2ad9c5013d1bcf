/*
 * Keeps game events in memory in the order they arrive, so a test can read them back whole or by
 * name. One mutex guards the list in the sending, reading and clearing methods, while custom
 * events are dropped without a trace.
 */
#include "testsupport/recording_event_logger.h"

namespace bc::testsupport {

void RecordingEventLogger::SendGameEvent(const std::string& eventName, const analytics::EventLogParamList& parameters,
                                         const analytics::EventLogItemTraceList& itemTraces,
                                         const analytics::EventLogConfig& config,
                                         const analytics::EventLogUserProperty& userProperty) {
  const std::lock_guard lock(mutex_);
  // The call carries no option bits, so the last field is filled from the sink's own.
  events_.push_back({eventName, parameters, itemTraces, config, userProperty, option_});
}

void RecordingEventLogger::SendCustomEvent(const std::string&, const std::string&, const analytics::EventValueMap&,
                                           const analytics::EventLogConfig&, const analytics::EventLogUserProperty&) {}

// Hands back a copy made under the lock, so the caller can walk it while other threads go on
// sending.
std::vector<analytics::GameEventLogData> RecordingEventLogger::Events() const {
  const std::lock_guard lock(mutex_);
  return events_;
}

std::vector<std::string> RecordingEventLogger::Names() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& event : events_) names.push_back(event.EventName);
  return names;
}

void RecordingEventLogger::Clear() {
  const std::lock_guard lock(mutex_);
  events_.clear();
}

}  // namespace bc::testsupport
