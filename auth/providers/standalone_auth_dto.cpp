#include "auth/providers/standalone_auth_dto.h"

#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace bc::auth {

namespace {

// Type errors name the expected type, never the value, so they may stand in
// a failure message.
core::Json ParseObject(const std::string& body) {
  core::Json json;
  try {
    json = core::ParseJson(body);
  } catch (const core::FormatException& e) {
    throw core::FormatException(core::WithoutQuotedInput(e.what()));
  }
  if (!json.is_object()) throw core::FormatException("The sign-in result is not a JSON object.");
  return json;
}

}  // namespace

StandaloneGoogleAuthDto StandaloneGoogleAuthDto::Parse(const std::string& body) {
  const core::Json json = ParseObject(body);
  StandaloneGoogleAuthDto dto;
  core::ReadField(json, "platformType", dto.platformType);
  core::ReadField(json, "platformUserId", dto.platformUserId);
  core::ReadField(json, "idToken", dto.idToken);
  core::ReadField(json, "audience", dto.audience);
  return dto;
}

StandaloneAppleAuthDto StandaloneAppleAuthDto::Parse(const std::string& body) {
  const core::Json json = ParseObject(body);
  StandaloneAppleAuthDto dto;
  core::ReadField(json, "type", dto.type);
  core::ReadField(json, "state", dto.state);
  const auto value = json.find("value");
  if (value != json.end() && value->is_object()) {
    core::ReadField(*value, "user", dto.value.user);
    core::ReadField(*value, "id_token", dto.value.id_token);
    core::ReadField(*value, "code", dto.value.code);
  } else if (dto.type == "complete") {
    throw core::FormatException("The sign-in result has no value.");
  }
  return dto;
}

}  // namespace bc::auth
