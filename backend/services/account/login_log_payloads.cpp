#include "backend/services/account/login_log_payloads.h"

#include "backend/core/protocol/record_json.h"

namespace bc::backend {
namespace {

core::Json TimeoutJson(const TimeoutOption& timeout) {
  core::Json json = core::Json::object();
  WriteMember(json, "retryCount", timeout.retryCount);
  WriteMember(json, "timeoutSec", timeout.timeoutSec);
  return json;
}

}  // namespace

core::Json LoginOptionLogJson(const LoginOption& option) {
  core::Json json = core::Json::object();
  WriteMember(json, "host", option.host);
  WriteMember(json, "targetPlatform", option.targetPlatform);
  WriteMember(json, "country", option.country);
  WriteMember(json, "userData", option.userData);
  json["connect"] = TimeoutJson(option.connect);
  json["releaseConnection"] = TimeoutJson(option.releaseConnection);
  json["AppVersion"] = option.AppVersion ? core::Json(option.AppVersion->ToString()) : core::Json(nullptr);
  json["AppVersionState"] =
      option.AppVersionState ? core::Json(option.AppVersionState->ToString()) : core::Json(nullptr);
  WriteMember(json, "compressThresholdByte", option.compressThresholdByte);
  return json;
}

core::Json LoginAsyncLogPayload::ToJson() const {
  core::Json platform = core::Json::object();
  WriteMember(platform, "PlatformType", platformAuthenticateResult.PlatformType);
  WriteMember(platform, "PlatformUserId", platformAuthenticateResult.PlatformUserId);
  WriteMember(platform, "ErrorMessage", platformAuthenticateResult.ErrorMessage);
  core::Json json = core::Json::object();
  json["loginOption"] = LoginOptionLogJson(loginOption);
  json["platformAuthenticateResult"] = std::move(platform);
  return json;
}

core::Json LoginSilentlyLogPayload::ToJson() const {
  core::Json json = core::Json::object();
  json["loginOption"] = LoginOptionLogJson(loginOption);
  return json;
}

}  // namespace bc::backend
