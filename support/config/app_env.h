/*
 * Defines the environment both as a single choice and as combinable flags, along with the platform
 * list and name lookups.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace bc::support {

// Numbered differently from EnvDefinitionFlags, so never cast between them: PROD is 3 here, which
// as flags would mean DEV and QA.
enum class AppEnv : std::int32_t { UNSET = 0, DEV = 1, QA = 2, PROD = 3 };

// The environment definitions given to the build.
enum class EnvDefinitionFlags : std::uint8_t { None = 0, DEV = 1, QA = 2, PROD = 4 };

constexpr EnvDefinitionFlags operator|(EnvDefinitionFlags a, EnvDefinitionFlags b) {
  return static_cast<EnvDefinitionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
// True when at least one bit is shared; asking for None gives false.
constexpr bool HasFlag(EnvDefinitionFlags set, EnvDefinitionFlags flag) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

enum class PlatformType : std::int32_t { NotSupported = 0, Editor = 1, Android = 2, IOS = 3, StandAlone = 4, WebGL = 5 };

std::string_view AppEnvName(AppEnv env);
std::string_view PlatformTypeName(PlatformType platform);

}  // namespace bc::support
