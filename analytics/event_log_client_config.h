#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/event_log_config.h"
#include "analytics/logger_options.h"

namespace bc::analytics {

// What the client stamps on every event before the per-event fields: the
// game's config, the fixed part of the user property (version, OS, country,
// uuid, device) and the routing used for LoggerOptions::Default.
struct EventLogClientConfig {
  static constexpr const char* Unknown = "UNKNOWN";

  // A country that is absent, empty or only white space becomes "UNKNOWN".
  EventLogClientConfig(analytics::Env env, std::int32_t gameId, std::optional<std::string> country,
                       analytics::LoggerOptions defaultLoggerOptions);
  // Env from the build environment.
  EventLogClientConfig(std::int32_t gameId, std::optional<std::string> country, analytics::LoggerOptions defaultLoggerOptions);
  // Game id from the build configuration as well.
  EventLogClientConfig(std::optional<std::string> country, analytics::LoggerOptions defaultLoggerOptions);
  // Country from the device's current region as well.
  explicit EventLogClientConfig(analytics::LoggerOptions defaultLoggerOptions);

  // QA → qa, PROD → prod, anything else → dev.
  static analytics::Env GetEnv();
  // "IOS", "ANDROID" or "EDITOR".
  static std::string GetOs();

  analytics::EventLogConfig EventLogConfig;
  analytics::EventLogUserProperty EventLogUserProperty;
  analytics::LoggerOptions DefaultLoggerOptions = analytics::LoggerOptions::Default;
};

}  // namespace bc::analytics
