#include "auth/agent/client/middleware/auth_token_middleware.h"
#include "auth/agent/client/middleware/base_response_body.h"
#include "auth/agent/result_code.h"
#include "support/http/http_response_context.h"

namespace bc::auth {

bool IsInvalidTokenResponse(const support::http::HttpResponseContext& response) {
  if (response.StatusCode == 401) return true;
  // An unreadable body counts as none; TryGetBodyAs has logged why.
  BaseResponseBody body;
  if (!response.TryGetBodyAs(body)) return false;
  constexpr auto kInvalidToken = Code(EResultCode::InvalidToken);
  return body.resultCode == kInvalidToken || body.code == kInvalidToken;
}

}  // namespace bc::auth
