#include "auth/agent/client/auth_client.h"

#include <functional>
#include <source_location>

#include "auth/agent/client/middleware/auth_token_middleware.h"
#include "auth/agent/client/routes.h"
#include "auth/agent/client/velmora_auth_config.h"
#include "support/config/velmora_config.h"
#include "support/http/builder_ext.h"
#include "support/log/package_loggers.h"

namespace bc::auth {
namespace {

namespace Ext = support::http::VelmoraWebRequestBuilderExt;
using support::http::HttpResponseContext;
using support::http::MiddlewareContextPtr;

std::string BaseAddress() {
  auto config = VelmoraAuthConfig::GetOrLoad();
  // Without an asset every text is blank, which means the built-in defaults.
  if (!config) config = std::make_shared<VelmoraAuthConfig>();
  return support::VelmoraConfig::Env::IsProduction() ? config->ProdAuthServerBaseUrl()
                                                     : config->DevAuthServerBaseUrl();
}

MiddlewareContextPtr NextSessionContext(bool useNextSessionId) {
  if (!useNextSessionId) return nullptr;
  auto context = std::make_shared<support::http::EventLogPayloadHeadersMiddlewareCtx>();
  context->UseNextSessionId = true;
  return context;
}

// The body as the operation's record: none (a fresh record, code -1) for an
// empty body or JSON null, which is also what a request without an answer
// (status 0) brings. Anything that is not such JSON raises.
template <typename TOutput>
TOutput ReadRecord(const HttpResponseContext& response) {
  const std::string text = response.BodyText();
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return TOutput{};
  const core::Json json = core::ParseJson(text);
  if (json.is_null()) return TOutput{};
  return json.template get<TOutput>();
}

// The failure's message without what the JSON parser quotes of the body:
// in a broken answer that may be a token.
std::string FailureMessage(const std::exception& failure) { return core::WithoutQuotedInput(failure.what()); }

// Sends and reads, turning every failure (address, transport, cancellation,
// body) into a record with code -1 and one Error line under the operation's
// name: callers of the auth client only ever see records.
template <typename TOutput>
async::Task<TOutput> Exchange(std::source_location operation,
                              std::function<async::Task<HttpResponseContext>()> send) {
  try {
    // Named first: GCC 12 may destroy the temporaries of a co_await expression twice.
    auto sending = send();
    const HttpResponseContext response = co_await sending;
    co_return ReadRecord<TOutput>(response);
  } catch (const std::exception& e) {
    support::AuthVLog::Error(FailureMessage(e), operation);
  }
  co_return TOutput{};
}

core::Json Body(const auto& dto) { return core::Json(dto); }

}  // namespace

AuthClient::AuthClient() : public_request_(std::nullopt, {}), authorized_request_(std::nullopt, {}) {
  support::http::VelmoraWebRequestBuilder builder;
  builder.UseBaseAddress(BaseAddress());
  Ext::UseVelmoraHeaders(builder);
  Ext::UseVelmoraQueryParams(builder);
  Ext::UseEventLogPayloadHeaders(builder);
  Ext::UseRequestResponseVerboseLogging(builder, support::AuthVLog::Logger());
  public_request_ = builder.Build();
  // Order 0 after the event-log headers; the logger stays last.
  UseAuthToken(builder, ValidationTokenType::AccessToken);
  authorized_request_ = builder.Build();
}

async::Task<AuthenticateOutputDto> AuthClient::AuthenticateAsync(AuthenticateInputDto input,
                                                                 async::CancellationToken ct) {
  return Exchange<AuthenticateOutputDto>(std::source_location::current(), [this, input = std::move(input), ct] {
    return public_request_.PostAsync(Routes::Authenticate, Body(input), {}, NextSessionContext(true), ct);
  });
}

async::Task<GetAccountsByUUidOutputDto> AuthClient::GetAccountsByUuidAsync(GetAccountsByUuidInputDto input,
                                                                           async::CancellationToken ct) {
  return Exchange<GetAccountsByUUidOutputDto>(std::source_location::current(), [this, input = std::move(input), ct] {
    core::TextMap query{{"gameId", std::to_string(input.gameId)}, {"uuid", input.uuid.value_or("")}};
    return public_request_.GetAsync(Routes::Uuid, std::move(query), {}, {}, ct);
  });
}

async::Task<GetPlatformsOutputDto> AuthClient::GetPlatformsAsync(GetPlatformsInputDto input,
                                                                 async::CancellationToken ct) {
  return Exchange<GetPlatformsOutputDto>(std::source_location::current(), [this, input = std::move(input), ct] {
    core::TextMap query{{"accountId", input.accountId.value_or("")}, {"gameId", std::to_string(input.gameId)}};
    return public_request_.GetAsync(Routes::GetPlatforms, std::move(query), {}, {}, ct);
  });
}

async::Task<AddPlatformOutputDto> AuthClient::AddPlatformAsync(AddPlatformInputDto input,
                                                               async::CancellationToken ct) {
  return Exchange<AddPlatformOutputDto>(std::source_location::current(), [this, input = std::move(input), ct] {
    return authorized_request_.PostAsync(Routes::AddPlatform, Body(input), {}, {}, ct);
  });
}

async::Task<DeletePlatformOutputDto> AuthClient::DeletePlatformAsync(DeletePlatformInputDto input,
                                                                     async::CancellationToken ct) {
  return Exchange<DeletePlatformOutputDto>(std::source_location::current(), [this, input = std::move(input), ct] {
    core::TextMap query{{"accountId", input.accountId.value_or("")},
                        {"platformType", input.platformType.value_or("")},
                        {"gameId", std::to_string(input.gameId)}};
    return authorized_request_.DeleteAsync(Routes::DeletePlatform, std::move(query), {}, {}, ct);
  });
}

async::Task<OverwritePlatformOutputDto> AuthClient::OverwritePlatformAsync(OverwritePlatformInputDto input,
                                                                           async::CancellationToken ct) {
  return Exchange<OverwritePlatformOutputDto>(std::source_location::current(), [this, input = std::move(input), ct] {
    return authorized_request_.PostAsync(Routes::OverwritePlatform, Body(input), {}, {}, ct);
  });
}

async::Task<DeleteAccountOutputDto> AuthClient::DeleteAccountAsync(std::string accountId,
                                                                   async::CancellationToken ct) {
  return Exchange<DeleteAccountOutputDto>(std::source_location::current(), [this, accountId = std::move(accountId), ct] {
    return authorized_request_.DeleteAsync(Routes::DeleteAccount, core::TextMap{{"accountId", accountId}}, {}, {}, ct);
  });
}

async::Task<ReissueOutputDto> AuthClient::ReissueAsync(ReissueInputDto input, async::CancellationToken ct) {
  return Exchange<ReissueOutputDto>(std::source_location::current(), [this, input = std::move(input), ct] {
    return authorized_request_.PostAsync(Routes::Reissue, Body(input), {}, NextSessionContext(input.useNextSessionId),
                                         ct);
  });
}

std::shared_ptr<AuthClient> AuthClientFactory::Create() { return std::make_shared<AuthClient>(); }

}  // namespace bc::auth
