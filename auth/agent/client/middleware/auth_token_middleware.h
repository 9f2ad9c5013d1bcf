#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "support/http/middleware.h"
#include "support/http/velmora_web_request.h"

namespace bc::auth {

class AuthClient;
struct AuthToken;

enum class ValidationTokenType : std::int32_t { AccessToken = 0, IdToken = 1 };

using InvalidTokenTest = std::function<bool(const support::http::HttpResponseContext&)>;

// 401, or a body whose "resultCode" or "code" is 100.
bool IsInvalidTokenResponse(const support::http::HttpResponseContext& response);

// Puts the stored token into "Authorization" and, when the answer says it is
// invalid, reissues once and sends the request once more.
class AuthTokenMiddleware : public support::http::IHttpMiddleware {
 public:
  AuthTokenMiddleware(ValidationTokenType tokenType, InvalidTokenTest invalidTokenTest);

  async::Task<support::http::HttpResponseContext> ProcessAsync(support::http::HttpRequestContext& reqCtx,
                                                               support::http::MiddlewareNextHandler next,
                                                               async::CancellationToken cancellationToken) override;

  void SetAuthTokenToHeader(support::http::HttpRequestContext& request) const;

 private:
  std::shared_ptr<AuthClient> Client();
  void SetBearer(support::http::HttpRequestContext& request, const AuthToken& token) const;

  std::mutex client_mutex_;
  std::shared_ptr<AuthClient> client_;  // made on first use, for the retry's reissue
  InvalidTokenTest invalid_token_test_;
  ValidationTokenType token_type_;
};

// Adds an AuthTokenMiddleware (order 0) with IsInvalidTokenResponse when no
// test is given.
support::http::VelmoraWebRequestBuilder& UseAuthToken(support::http::VelmoraWebRequestBuilder& builder,
                                                      ValidationTokenType tokenType,
                                                      InvalidTokenTest invalidTokenTest = {});

}  // namespace bc::auth
