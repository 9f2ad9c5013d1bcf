#pragma once

#include <chrono>
#include <string>

namespace bc::analytics {

// What a build sets for event logging. The defaults come from the content
// file EventLogging/EventLogSettings; a deployment replaces them at start-up
// with Set. The cache key and IV are secrets: nothing prints them, and the
// errors below name members, never values.
struct EventLogSettings {
  std::string collectorBaseAddress;
  std::string cacheKey;  // 32 ASCII characters (AES-256)
  std::string cacheIv;   // 16 ASCII characters
  std::string attributionDevKey;
  std::string attributionAppId;
  std::chrono::seconds postTimeout{30};

  bool operator==(const EventLogSettings&) const = default;

  // The settings in force: those set last, else the content defaults (read on
  // first use; a missing or malformed file raises InvalidOperationException).
  static EventLogSettings Current();
  static void Set(const EventLogSettings& settings);
  static EventLogSettings LoadDefaults();
};

}  // namespace bc::analytics
