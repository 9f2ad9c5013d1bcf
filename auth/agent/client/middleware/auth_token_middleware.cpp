#include "auth/agent/client/middleware/auth_token_middleware.h"

#include <utility>

#include "auth/agent/auth_locks.h"
#include "auth/agent/auth_token_storage.h"
#include "auth/agent/client/auth_client.h"
#include "auth/agent/client/routes.h"
#include "auth/agent/utils/semaphore_scope.h"
#include "support/device_id/velmora_uuid.h"
#include "support/log/package_loggers.h"

namespace bc::auth {

namespace http = support::http;

namespace {

// The reissue and authenticate answers speak about the credentials they
// carry, not about a bearer: retrying them would loop, and the retry's own
// reissue would wait for the reissue lock its caller holds.
bool IsExemptPath(const http::HttpRequestContext& request) {
  const auto path = request.Uri.path();
  return path == Routes::Reissue || path == Routes::Authenticate;
}

}  // namespace

AuthTokenMiddleware::AuthTokenMiddleware(ValidationTokenType tokenType, InvalidTokenTest invalidTokenTest)
    : invalid_token_test_(std::move(invalidTokenTest)), token_type_(tokenType) {
  if (!invalid_token_test_) invalid_token_test_ = IsInvalidTokenResponse;
}

void AuthTokenMiddleware::SetAuthTokenToHeader(http::HttpRequestContext& request) const {
  SetBearer(request, AuthTokenStorage::LastCreatedInstance()->Get());
}

void AuthTokenMiddleware::SetBearer(http::HttpRequestContext& request, const AuthToken& token) const {
  const auto& bearer = token_type_ == ValidationTokenType::IdToken ? token.idToken : token.accessToken;
  request.SetHeader("Authorization", "Bearer " + bearer.value_or(""));
}

std::shared_ptr<AuthClient> AuthTokenMiddleware::Client() {
  std::lock_guard lock(client_mutex_);
  if (!client_) client_ = AuthClientFactory::Create();
  return client_;
}

async::Task<http::HttpResponseContext> AuthTokenMiddleware::ProcessAsync(http::HttpRequestContext& reqCtx,
                                                                        http::MiddlewareNextHandler next,
                                                                        async::CancellationToken cancellationToken) {
  // The triple this request carries: the reissue below must start from it
  // and nothing else.
  const AuthToken sentWith = AuthTokenStorage::LastCreatedInstance()->Get();
  SetBearer(reqCtx, sentWith);
  // Every awaited task is named first: GCC 12 may destroy the temporaries of
  // a co_await expression twice.
  auto sending = next(reqCtx);
  http::HttpResponseContext first = co_await sending;

  if (IsExemptPath(reqCtx) || !invalid_token_test_(first)) co_return first;

  {
    // One reissue at a time in the process. Requests that failed together
    // queue here; the first reissues and the rest find its triple stored.
    // The wait ends with the request's cancellation: a caller that gives up
    // is not kept behind a reissue that may take long.
    auto& reissueLock = AuthLocks::Reissue();
    auto waiting = reissueLock.WaitAsync(cancellationToken);
    co_await waiting;
    const SemaphoreScope reissueScope(reissueLock);
    const auto storage = AuthTokenStorage::LastCreatedInstance();
    const AuthToken stored = storage->Get();
    if (!stored.CanReissue()) {
      support::AuthVLog::Verbose("AuthTokenMiddleware::Could not reissue token. retrying skipped");
      co_return first;
    }

    if (stored == sentWith) {
      support::AuthVLog::Warning(
          "AuthTokenMiddleware::Detected invalid token. Attempting to reissue token and retry the request once.");
      ReissueInputDto input;
      input.useNextSessionId = false;
      input.accessToken = sentWith.accessToken;
      input.refreshToken = sentWith.refreshToken;
      input.uuid = support::VelmoraUUID::GetUniqueId();
      const auto client = Client();
      auto reissuing = client->ReissueAsync(std::move(input), cancellationToken);
      const ReissueOutputDto reissued = co_await reissuing;
      // A success without a usable triple would wipe the refresh token: keep the old one.
      if (!reissued.Success() || !reissued.result || !reissued.result->CanReissue()) co_return first;
      // A logout or another save while the reissue travelled wins: the answer
      // must not bring tokens back.
      auto saving = storage->SaveIfUnchangedAsync(sentWith, *reissued.result);
      if (!co_await saving) co_return first;
    }
  }

  reqCtx.ResetMiddleware(this);
  SetAuthTokenToHeader(reqCtx);
  auto resending = next(reqCtx);
  co_return co_await resending;
}

http::VelmoraWebRequestBuilder& UseAuthToken(http::VelmoraWebRequestBuilder& builder, ValidationTokenType tokenType,
                                             InvalidTokenTest invalidTokenTest) {
  return builder.AddMiddleware(std::make_shared<AuthTokenMiddleware>(tokenType, std::move(invalidTokenTest)), 0);
}

}  // namespace bc::auth
