#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/config/app_env.h"

// The environment is fixed when the program is built: compile with
// -DVELMORA_ENV_DEV, -DVELMORA_ENV_QA and/or -DVELMORA_ENV_PROD. A build that
// names none is a shipped build and defines PROD.
#if !defined(VELMORA_ENV_DEV) && !defined(VELMORA_ENV_QA) && !defined(VELMORA_ENV_PROD) && \
    !defined(VELMORA_ENV_NONE)
#define VELMORA_ENV_PROD
#endif

namespace bc::support {

// What every client package asks: which environment, which game, which platform.
struct VelmoraConfig {
  struct Env {
    // DEV wins over QA, QA over PROD, when a build defines several.
    static AppEnv Current();
    static bool IsDevelopment() { return Current() == AppEnv::DEV; }
    static bool IsQa() { return Current() == AppEnv::QA; }
    static bool IsProduction() { return Current() == AppEnv::PROD; }
    static bool IsUnset() { return Current() == AppEnv::UNSET; }
    static EnvDefinitionFlags EnvFlags();
    // Each defined flag's name followed by a line feed ("PROD\n" in a shipped build).
    static std::string GetEnvDefinitionStrings();

    // Tests stand in for another build's definitions; none restores the build's.
    static void OverrideEnvFlags(std::optional<EnvDefinitionFlags> flags);
    static EnvDefinitionFlags BuildEnvFlags();
  };

  struct Game {
    // The configuration asset's game id; fails when the asset is missing.
    static std::int32_t Id();
    static bool HasId() { return Id() > 0; }
  };

  // This program is built as the Linux stand-alone player.
  struct Platform {
    static constexpr PlatformType Current = PlatformType::StandAlone;
    static constexpr bool IsEditor = false;
    static constexpr bool IsAndroid = false;
    static constexpr bool IsIOS = false;
    static constexpr bool IsStandAlone = true;
    static constexpr bool IsStandAloneWindows = false;
    static constexpr bool IsStandAloneMac = false;
    static constexpr bool IsStandAloneLinux = true;
    static constexpr bool IsWebGL = false;
    static constexpr bool IsNotSupported = false;
    static constexpr bool IsEditorWindows = false;
    static constexpr bool IsEditorMac = false;
    static constexpr bool IsEditorLinux = false;
  };

  // Native code: compiled ahead of time, nothing runs just in time.
  struct Build {
    static constexpr bool IsServer = false;
#if defined(VELMORA_DEVELOPMENT_BUILD)
    static constexpr bool IsDevelopment = true;
#else
    static constexpr bool IsDevelopment = false;
#endif
    static constexpr bool IsJitRuntime = false;
    static constexpr bool IsAotCompilation = true;
    static constexpr bool IsAotRuntime = true;
  };
};

}  // namespace bc::support
