#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/logger_options.h"
#include "platform/core/date_time.h"

namespace bc::analytics {

// The fixed identity of the game and the record format every event carries.
struct EventLogConfig {
  std::int32_t GameId = 0;
  std::string Env;
  std::int32_t SenderType = static_cast<std::int32_t>(analytics::SenderType::Client);
  std::string LogApiVersion = "1.1.0";

  friend bool operator==(const EventLogConfig&, const EventLogConfig&) = default;
};

// Who sent an event, from where and when. Texts are never absent: a missing
// one is empty.
struct EventLogUserProperty {
  std::string UserId;
  std::string Version;
  std::string Os;
  std::string Country;
  // Microseconds since 1970-01-01 UTC, at millisecond resolution.
  std::int64_t Time = 0;
  std::string Uuid;
  std::string SessionId;
  // Milliseconds since the current session started.
  std::int64_t SessionTime = 0;
  std::string Device;

  friend bool operator==(const EventLogUserProperty&, const EventLogUserProperty&) = default;
};

// Fluent builder of a user property; unset texts build as empty.
class EventLogUserPropertyBuilder {
 public:
  EventLogUserPropertyBuilder& From(const EventLogUserProperty& property);
  EventLogUserPropertyBuilder& SetUserId(std::string value);
  EventLogUserPropertyBuilder& SetVersion(std::string value);
  EventLogUserPropertyBuilder& SetOs(std::string value);
  EventLogUserPropertyBuilder& SetCountry(std::string value);
  // The instant as whole milliseconds since the epoch (toward zero) times 1000.
  EventLogUserPropertyBuilder& SetTime(const core::DateTime& time);
  EventLogUserPropertyBuilder& SetUuid(std::string value);
  EventLogUserPropertyBuilder& SetSessionId(std::string value);
  EventLogUserPropertyBuilder& SetSessionTime(std::int64_t milliseconds);
  EventLogUserPropertyBuilder& SetDevice(std::string value);
  EventLogUserProperty Build() const;

  // The record's microsecond time of an instant.
  static std::int64_t ToRecordTime(const core::DateTime& time);

 private:
  std::optional<std::string> userId_;
  std::optional<std::string> version_;
  std::optional<std::string> os_;
  std::optional<std::string> country_;
  std::int64_t time_ = 0;
  std::optional<std::string> uuid_;
  std::optional<std::string> sessionId_;
  std::int64_t sessionTime_ = 0;
  std::optional<std::string> device_;
};

}  // namespace bc::analytics
