#pragma once

#include <cstdint>

namespace bc::analytics {

// Which sinks an event goes to, one bit per sink kind.
enum class LoggerOptions : std::int32_t {
  // The client's configured default options.
  Default = 0,
  Console = 1,
  Attribution = 2,
  RemoteLog = 4,
  AppAnalytics = 8,
};

constexpr LoggerOptions operator|(LoggerOptions a, LoggerOptions b) {
  return static_cast<LoggerOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr LoggerOptions operator&(LoggerOptions a, LoggerOptions b) {
  return static_cast<LoggerOptions>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Whether the two sets share a bit.
constexpr bool Overlaps(LoggerOptions a, LoggerOptions b) { return (a & b) != LoggerOptions::Default; }

}  // namespace bc::analytics
