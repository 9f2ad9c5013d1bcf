#pragma once

#include <cstdint>
#include <string>

namespace bc::support {

// Flag set: a logger writes a line when the line's level and its mask share a bit.
enum class LogLevel : std::uint8_t {
  None = 0,
  Verbose = 1,
  Debug = 2,
  Info = 4,
  Warning = 8,
  Error = 16,
  Fatal = 32,
  All = 255,
};

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
  return static_cast<LogLevel>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr LogLevel operator&(LogLevel a, LogLevel b) {
  return static_cast<LogLevel>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr LogLevel operator~(LogLevel a) { return static_cast<LogLevel>(~static_cast<std::uint8_t>(a)); }
constexpr bool SharesBits(LogLevel a, LogLevel b) { return (a & b) != LogLevel::None; }

// Flag-set text: a member's name, or the names of the members a combination
// is made of joined by ", " in ascending order ("Verbose, Debug"); the decimal
// value when the bits are not all members' bits.
std::string LogLevelText(LogLevel level);

}  // namespace bc::support
