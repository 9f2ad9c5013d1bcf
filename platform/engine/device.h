#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bc::engine {

// Device information the engine reports.
class Device {
 public:
  static constexpr std::string_view kIdFileName = "device-id";

  // The device's unique identifier: 32 lower-case hex digits, made once and
  // stored under the persistent data path, so every run reports the same one.
  static std::string UniqueIdentifier();

  // Tests answer the identifier themselves; an empty function restores the
  // stored identifier.
  static void SetUniqueIdentifierSource(std::function<std::string()> source);
};

}  // namespace bc::engine
