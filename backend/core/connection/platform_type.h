#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/enum_names.h"

namespace bc::backend {

// The backend's sign-in platforms. (Not the build's operating system, which
// the configuration package names with an enumeration of the same name.)
#define BC_BACKEND_PLATFORM_TYPE(X) \
  X(Guest, 0)                       \
  X(Apple, 1)                       \
  X(Google, 2)                      \
  X(Kakao, 3)                       \
  X(Facebook, 4)                    \
  X(KakaoGames, 5)
BC_NAMED_ENUM(PlatformType, std::int32_t, BC_BACKEND_PLATFORM_TYPE)
#undef BC_BACKEND_PLATFORM_TYPE

// The text the auth agent and the auth server use for a platform
// ("SIGN_IN_WITH_GUEST" ...); none for a value outside the table.
std::optional<std::string_view> PlatformTypeText(PlatformType platform);
std::optional<PlatformType> PlatformTypeFromText(std::string_view text);

}  // namespace bc::backend
