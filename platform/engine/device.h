#pragma once

#include <functional>
#include <optional>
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

  // The device's model name; on the headless player the operating system and
  // machine ("Linux x86_64").
  static std::string Model();
  // Tests name the model; none restores the platform's.
  static void SetModel(std::optional<std::string> model);

  // The two-letter ISO code of the device's current region, from its culture
  // (DeviceLocale); empty when the culture names no region.
  static std::string CurrentRegionCode();
  // Tests fix the region; none reads the culture again.
  static void SetCurrentRegionCode(std::optional<std::string> region);
};

}  // namespace bc::engine
