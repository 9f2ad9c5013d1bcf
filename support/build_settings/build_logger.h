#pragma once

#include <exception>
#include <source_location>
#include <string_view>

namespace bc::support {

// Console lines of build steps, prefixed "[Velmora Build]".
class BuildLogger {
 public:
  static constexpr std::string_view kPrefix = "[Velmora Build]";
  static constexpr std::string_view kErrorPrefix = "[Velmora Build] ERROR";

  static void Log(std::string_view message, std::source_location caller = std::source_location::current());
  static void LogWarning(std::string_view message, std::source_location caller = std::source_location::current());
  static void LogError(std::string_view message, std::source_location caller = std::source_location::current());
  // The line "[Velmora Build] ERROR" first, unless the message already starts with it; then the exception.
  static void LogException(const std::exception& error,
                           std::source_location caller = std::source_location::current());
};

}  // namespace bc::support
