/*
 * Builds the user property in steps: setters store values in the builder and return it for
 * chaining, and Build turns them into a plain value. The builder keeps its state after Build, so
 * one builder can be kept and updated for event after event. Instants are converted to the
 * record's time unit on the way in, so the stored time needs no further conversion.
 */
#include "analytics/event_log_config.h"

#include <utility>

namespace bc::analytics {

// Overwrites all nine fields, including any set earlier, so call it before the setters. An empty
// text in the property counts as set from then on.
EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::From(const EventLogUserProperty& property) {
  userId_ = property.UserId;
  version_ = property.Version;
  os_ = property.Os;
  country_ = property.Country;
  time_ = property.Time;
  uuid_ = property.Uuid;
  sessionId_ = property.SessionId;
  sessionTime_ = property.SessionTime;
  device_ = property.Device;
  return *this;
}

EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetUserId(std::string value) {
  userId_ = std::move(value);
  return *this;
}
EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetVersion(std::string value) {
  version_ = std::move(value);
  return *this;
}
EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetOs(std::string value) {
  os_ = std::move(value);
  return *this;
}
EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetCountry(std::string value) {
  country_ = std::move(value);
  return *this;
}
EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetTime(const core::DateTime& time) {
  time_ = ToRecordTime(time);
  return *this;
}
EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetUuid(std::string value) {
  uuid_ = std::move(value);
  return *this;
}
EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetSessionId(std::string value) {
  sessionId_ = std::move(value);
  return *this;
}
EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetSessionTime(std::int64_t milliseconds) {
  sessionTime_ = milliseconds;
  return *this;
}
EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetDevice(std::string value) {
  device_ = std::move(value);
  return *this;
}

// The values are given by position, so their order must follow the member order of
// EventLogUserProperty; two swapped texts would still compile.
EventLogUserProperty EventLogUserPropertyBuilder::Build() const {
  return EventLogUserProperty{userId_.value_or(""),    version_.value_or(""), os_.value_or(""),
                              country_.value_or(""),   time_,                 uuid_.value_or(""),
                              sessionId_.value_or(""), sessionTime_,          device_.value_or("")};
}

// A tick is 100 ns. For example, 12,345,678 ticks after the epoch become 1,234 ms and then
// 1,234,000; 15,000 ticks before it become -1 ms and then -1,000.
std::int64_t EventLogUserPropertyBuilder::ToRecordTime(const core::DateTime& time) {
  constexpr std::int64_t kTicksPerMillisecond = 10'000;
  // Integer division truncates toward zero, as the record's time asks.
  const std::int64_t milliseconds = (time.Ticks() - core::DateTime::kUnixEpochTicks) / kTicksPerMillisecond;
  return milliseconds * 1000;
}

}  // namespace bc::analytics
