#pragma once

#include <cstdint>
#include <string_view>

namespace bc::analytics {

// Which sinks an event goes to, one bit per sink kind.
enum class LoggerOptions : std::int32_t {
  // The client's configured default options.
  Default = 0,
  Console = 1,
  Attribution = 2,
  RemoteLog = 4,
  // Kinds this client has no sink for; an event routed only there reaches none.
  AppAnalytics = 8,
  Kafka = 1024,
  // The 30 low bits.
  All = 1073741823,
};

constexpr LoggerOptions operator|(LoggerOptions a, LoggerOptions b) {
  return static_cast<LoggerOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr LoggerOptions operator&(LoggerOptions a, LoggerOptions b) {
  return static_cast<LoggerOptions>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Whether the two sets share a bit.
constexpr bool Overlaps(LoggerOptions a, LoggerOptions b) { return (a & b) != LoggerOptions::Default; }

// Who sent an event; this client always sends as Client.
enum class SenderType : std::int32_t { Server = 1, Client = 2 };

// The event-log environment (not the build environment); records carry its name.
enum class Env : std::int32_t { dev = 0, qa = 1, prod = 2 };

constexpr std::string_view EnvName(Env env) {
  switch (env) {
    case Env::qa:
      return "qa";
    case Env::prod:
      return "prod";
    case Env::dev:
      break;
  }
  return "dev";
}

}  // namespace bc::analytics
