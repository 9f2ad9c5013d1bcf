#pragma once

#include <string_view>

namespace bc::backend {

// Route names of the connection's own calls and a few names of the core.
struct AccountConstant {
  static constexpr std::string_view accountRpcName = "IAccountRpc";
  static constexpr std::string_view loginMethodName = "Login";
  // Calls on this interface are the connection's own and are no game activity.
  static constexpr std::string_view builtInRpcName = "builtin";
  static constexpr std::string_view pingRequestName = "ping";
  static constexpr std::string_view authDataFileName = "authdata.db";
  static constexpr std::string_view kakaoAuthDataFieldName = "kakaoAuthData";
};

}  // namespace bc::backend
