/*
 * Turns a log level into text: a value equal to a table entry gets that entry's name, another is
 * split into single-bit members, and one with bits left over is written as a number.
 */
#include "support/log/log_level.h"

#include <array>
#include <string_view>
#include <utility>

namespace bc::support {
namespace {

constexpr std::array<std::pair<LogLevel, std::string_view>, 8> kMembers = {{
    {LogLevel::None, "None"},
    {LogLevel::Verbose, "Verbose"},
    {LogLevel::Debug, "Debug"},
    {LogLevel::Info, "Info"},
    {LogLevel::Warning, "Warning"},
    {LogLevel::Error, "Error"},
    {LogLevel::Fatal, "Fatal"},
    {LogLevel::All, "All"},
}};

}  // namespace

std::string LogLevelText(LogLevel level) {
  for (const auto& [member, name] : kMembers) {
    if (member == level) return std::string(name);
  }
  // Take the largest members first, then write them smallest first.
  auto rest = static_cast<std::uint8_t>(level);
  std::string text;
  for (auto it = kMembers.rbegin(); it != kMembers.rend(); ++it) {
    const auto bits = static_cast<std::uint8_t>(it->first);
    // None has no bits and would fit every value. For 3, Debug leaves 1, then Verbose goes in
    // front: "Verbose, Debug".
    if (bits == 0 || (rest & bits) != bits) continue;
    rest = static_cast<std::uint8_t>(rest & ~bits);
    text = text.empty() ? std::string(it->second) : std::string(it->second) + ", " + text;
  }
  // For 254 the bits 64 and 128 remain, so the text is "254".
  if (rest != 0) return std::to_string(static_cast<int>(level));
  return text;
}

}  // namespace bc::support
