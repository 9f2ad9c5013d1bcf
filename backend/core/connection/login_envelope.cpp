#include "backend/core/connection/login_envelope.h"

#include <optional>
#include <utility>

#include "auth/session/auth_session_storage.h"
#include "backend/core/connection/run_on_main_thread.h"
#include "backend/core/protocol/account_constant.h"
#include "backend/core/protocol/base_response.h"
#include "backend/core/protocol/record_json.h"
#include "platform/engine/application.h"
#include "support/device_id/velmora_uuid.h"

namespace bc::backend {

ClientEnvironment MakeClientEnvironment(const ReconnectCache& cache) {
  ClientEnvironment environment;
  environment.SetOsType(ClientEnvironment::GetPlatformType());
  environment.isEditor = false;
  environment.appVersion = cache.appVersion ? cache.appVersion->ToString() : engine::Application::Version();
  environment.country = cache.country;
  if (cache.appVersionState) {
    environment.resourceVersions = cache.appVersionState->Resources;
  } else {
    environment.resourceVersions = std::nullopt;
  }
  return environment;
}

NimWebSocketRpcRequest MakeLoginEnvelope(const AccountContext& context, const ReconnectCache& cache) {
  LoginRequest request;
  request.context = context;
  request.clientEnv = MakeClientEnvironment(cache);
  request.userData = cache.userData;
  NimWebSocketRpcRequest envelope;
  envelope.methodInfo = RpcMethodInformation(std::string(AccountConstant::accountRpcName),
                                             std::string(AccountConstant::loginMethodName));
  envelope.requestJson = ToJsonText(request);
  return envelope;
}

async::Task<AccountContext> MakeReconnectContextAsync(std::string account_id, std::string id_token) {
  auto read_session = [account_id = std::move(account_id), id_token = std::move(id_token)]() -> async::Task<AccountContext> {
    auto& session = auth::AuthSessionStorage::DefaultInstance();
    AccountContext context(account_id, id_token, support::VelmoraUUID::GetUniqueId(), session.SessionId(),
                           session.IsSessionActive(), session.SessionStartTimeInfo().UtcDateTimeOffset.ToUnixTimeMilliseconds());
    co_return context;
  };
  auto reading = RunOnMainThreadContext(std::move(read_session));
  co_return co_await reading;
}

AccountResult ReadLoginAnswer(const std::string& text, const AccountContext& context) {
  const auto json = TryParseJson(text);
  if (json && json->is_object()) {
    const auto response = json->find("response");
    if (response != json->end() && response->is_object()) {
      AccountResult result;
      from_json(*json, result);
      return result;
    }
  }
  return AccountResult(BaseResponse(NimbrelErrorCode::LoginFailed), context);
}

}  // namespace bc::backend
