/*
 * Answers which environment and game the program runs as. The build macros fix a set of flags, an
 * optional process-wide override replaces that set, and both Current and the definition text go
 * through EnvFlags, so they agree on the source. The game id comes from the configuration asset
 * instead.
 */
#include "support/config/velmora_config.h"

#include <atomic>

#include "platform/core/statics.h"
#include "support/config/velmora_config_asset.h"

namespace bc::support {
namespace {

// Each macro adds one bit: DEV with QA gives 3. The header must come first, since it defines PROD
// when no environment macro is set.
constexpr EnvDefinitionFlags kBuildFlags = EnvDefinitionFlags::None
#if defined(VELMORA_ENV_DEV)
                                           | EnvDefinitionFlags::DEV
#endif
#if defined(VELMORA_ENV_QA)
                                           | EnvDefinitionFlags::QA
#endif
#if defined(VELMORA_ENV_PROD)
                                           | EnvDefinitionFlags::PROD
#endif
    ;

// Lies outside the flags' 0 to 255 range, so overriding with None (0) differs from having no
// override.
constexpr int kNoOverride = -1;

std::atomic<int>& Override() {
  static std::atomic<int> value{kNoOverride};
  static core::StaticReset reset{"support.VelmoraConfig.Env", [] { Override() = kNoOverride; }};
  return value;
}

}  // namespace

EnvDefinitionFlags VelmoraConfig::Env::BuildEnvFlags() { return kBuildFlags; }

EnvDefinitionFlags VelmoraConfig::Env::EnvFlags() {
  const int value = Override().load(std::memory_order_relaxed);
  return value == kNoOverride ? kBuildFlags : static_cast<EnvDefinitionFlags>(value);
}

void VelmoraConfig::Env::OverrideEnvFlags(std::optional<EnvDefinitionFlags> flags) {
  Override() = flags ? static_cast<int>(*flags) : kNoOverride;
}

// The order of the tests sets the priority: QA with PROD (6) yields QA, and an empty set yields
// UNSET.
AppEnv VelmoraConfig::Env::Current() {
  const auto flags = EnvFlags();
  if (HasFlag(flags, EnvDefinitionFlags::DEV)) return AppEnv::DEV;
  if (HasFlag(flags, EnvDefinitionFlags::QA)) return AppEnv::QA;
  if (HasFlag(flags, EnvDefinitionFlags::PROD)) return AppEnv::PROD;
  return AppEnv::UNSET;
}

std::string VelmoraConfig::Env::GetEnvDefinitionStrings() {
  const auto flags = EnvFlags();
  std::string text;
  if (HasFlag(flags, EnvDefinitionFlags::DEV)) text += "DEV\n";
  if (HasFlag(flags, EnvDefinitionFlags::QA)) text += "QA\n";
  if (HasFlag(flags, EnvDefinitionFlags::PROD)) text += "PROD\n";
  return text;
}

std::int32_t VelmoraConfig::Game::Id() { return VelmoraConfigAsset::GameId(); }

}  // namespace bc::support
