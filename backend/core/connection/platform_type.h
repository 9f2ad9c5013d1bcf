#pragma once

#include <cstdint>

#include "backend/core/protocol/enum_member_value.h"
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

// The texts the auth agent and the auth server name the platforms by;
// GetEnumMemberValue and GetValueFromEnumMember convert.
#define BC_BACKEND_PLATFORM_TYPE_TEXT(X)      \
  X(Guest, "SIGN_IN_WITH_GUEST")              \
  X(Apple, "SIGN_IN_WITH_APPLE")              \
  X(Google, "SIGN_IN_WITH_GOOGLE")            \
  X(Kakao, "SIGN_IN_WITH_KAKAO")              \
  X(Facebook, "SIGN_IN_WITH_FACEBOOK")        \
  X(KakaoGames, "SIGN_IN_WITH_KAKAO_GAMES")
BC_ENUM_MEMBER_VALUES(PlatformType, BC_BACKEND_PLATFORM_TYPE_TEXT)
#undef BC_BACKEND_PLATFORM_TYPE_TEXT

}  // namespace bc::backend
