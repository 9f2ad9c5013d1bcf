#pragma once

#include <string>

#include "backend/core/protocol/account_context.h"
#include "platform/async/task.h"
#include "platform/core/json.h"

namespace bc::backend {

// What a Kakao Games login puts in AccountContext::credentials (as JSON).
struct KakaoCredentialContext {
  std::string token;
  std::string appid;
  std::string appsecret;
  std::string playerid;
  friend bool operator==(const KakaoCredentialContext&, const KakaoCredentialContext&) = default;
};

// Missing or unfit members read empty.
void from_json(const core::Json& json, KakaoCredentialContext& context);

// Deployment settings of the token validation; both are empty until the
// server configures them, and a validation without an address fails to send.
class KakaoVariables {
 public:
  // The validation endpoint on `host`: https, port 10443, "/service/v3/zat/validate".
  static void SetHost(std::string_view host);
  // The whole endpoint address, for a deployment that reaches it another way.
  static void SetValidateUrl(std::string url);
  static void SetAdminKey(std::string key);

  static std::string kakaoValidateUrl();
  static std::string kakaoAdminKey();
};

// Checks a Kakao Games access token (zat) with the Kakao open API, on the server.
class KakaoZatValidator {
 public:
  struct RequestBody {
    std::string zat;
  };

  // True when the API answers 200. Unreadable credentials log
  // "credentials is Null" and give false; send failures are raised.
  static async::Task<bool> Validate(AccountContext context);
};

}  // namespace bc::backend
