#include "backend/core/server/kakao_zat_validator.h"

#include <mutex>

#include "backend/core/log/nim_log.h"
#include "backend/core/server/http_client_statics.h"
#include "platform/core/statics.h"

namespace bc::backend {
namespace {

// The scheme word of the Kakao API's admin-key authorization.
constexpr std::string_view kAdminKeyScheme = "KakaoAK ";

struct Settings {
  std::mutex mutex;
  std::string validate_url;
  std::string admin_key;
};

Settings& GetSettings() {
  static Settings settings;
  static core::StaticReset reset{"backend.KakaoVariables", [] {
                                   std::lock_guard lock(settings.mutex);
                                   settings.validate_url.clear();
                                   settings.admin_key.clear();
                                 }};
  return settings;
}

std::string TextMember(const core::Json& json, const char* name) {
  auto found = json.find(name);
  return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void from_json(const core::Json& json, KakaoCredentialContext& context) {
  context.token = TextMember(json, "token");
  context.appid = TextMember(json, "appid");
  context.appsecret = TextMember(json, "appsecret");
  context.playerid = TextMember(json, "playerid");
}

void KakaoVariables::SetHost(std::string_view host) {
  std::string url = "https://";
  url.append(host).append(":10443/service/v3/zat/validate");
  SetValidateUrl(std::move(url));
}

void KakaoVariables::SetValidateUrl(std::string url) {
  auto& settings = GetSettings();
  std::lock_guard lock(settings.mutex);
  settings.validate_url = std::move(url);
}

void KakaoVariables::SetAdminKey(std::string key) {
  auto& settings = GetSettings();
  std::lock_guard lock(settings.mutex);
  settings.admin_key = std::move(key);
}

std::string KakaoVariables::kakaoValidateUrl() {
  auto& settings = GetSettings();
  std::lock_guard lock(settings.mutex);
  return settings.validate_url;
}

std::string KakaoVariables::kakaoAdminKey() {
  auto& settings = GetSettings();
  std::lock_guard lock(settings.mutex);
  return settings.admin_key;
}

async::Task<bool> KakaoZatValidator::Validate(AccountContext context) {
  const auto parsed = core::Json::parse(context.credentials, nullptr, false);
  if (!parsed.is_object()) {
    NimLog::InternalError("credentials is Null");
    co_return false;
  }
  const auto credentials = parsed.get<KakaoCredentialContext>();

  net::HttpRequest request;
  request.method = "POST";
  request.url = KakaoVariables::kakaoValidateUrl();
  request.headers.Set("appId", credentials.appid);
  request.headers.Set("appSecret", credentials.appsecret);
  request.headers.Set("playerId", credentials.playerid);
  std::string authorization(kAdminKeyScheme);
  authorization.append(KakaoVariables::kakaoAdminKey());
  request.headers.Set("Authorization", authorization);
  core::Json body = core::Json::object();
  body["zat"] = credentials.token;
  request.body = body.dump();
  // The body goes as UTF-8 JSON.
  request.content_type = std::string(HttpDefaultConfiguration::contentType);
  request.content_type.append("; charset=utf-8");

  const auto response = co_await HttpClientStatics::SendRequest(std::move(request));
  co_return response.errorCode == 200;
}

}  // namespace bc::backend
