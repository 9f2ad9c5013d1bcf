/*
 * Sends build messages to the engine console with a build prefix joined on by Line. The caller's
 * location is passed on explicitly, so the console receives the build step's position and not this
 * wrapper's.
 */
#include "support/build_settings/build_logger.h"

#include <string>

#include "platform/engine/log_console.h"

namespace bc::support {
namespace {

std::string Line(std::string_view prefix, std::string_view message) {
  std::string line(prefix);
  line.append(" ").append(message);
  return line;
}

}  // namespace

void BuildLogger::Log(std::string_view message, std::source_location caller) {
  engine::LogConsole::Log(Line(kPrefix, message), nullptr, caller);
}

void BuildLogger::LogWarning(std::string_view message, std::source_location caller) {
  engine::LogConsole::LogWarning(Line(kPrefix, message), nullptr, caller);
}

void BuildLogger::LogError(std::string_view message, std::source_location caller) {
  engine::LogConsole::LogError(Line(kErrorPrefix, message), nullptr, caller);
}

void BuildLogger::LogException(const std::exception& error, std::source_location caller) {
  // A message such as "[Velmora Build] ERROR no keystore" already carries the marker, so only the
  // exception is logged; "no keystore" gets the marker line first.
  if (!std::string_view(error.what()).starts_with(kErrorPrefix)) {
    engine::LogConsole::LogError(kErrorPrefix, nullptr, caller);
  }
  engine::LogConsole::LogException(error, nullptr, caller);
}

}  // namespace bc::support
