#pragma once

#include <string_view>

namespace bc::auth::Routes {

inline constexpr std::string_view Uuid = "/api/v1/auth/uuid";
inline constexpr std::string_view Authenticate = "/api/v2/auth";
inline constexpr std::string_view GetPlatforms = "/api/v1/auth/platforms";
inline constexpr std::string_view AddPlatform = "/api/v2/auth/platforms";
inline constexpr std::string_view DeletePlatform = "/api/v2/auth/platforms";
inline constexpr std::string_view OverwritePlatform = "/api/v2/auth/platforms/overwrite";
inline constexpr std::string_view DeleteAccount = "/api/v1/auth/account";
inline constexpr std::string_view Reissue = "/api/v1/auth/reissue";

}  // namespace bc::auth::Routes
