#include "auth/agent/client/auth_client_dto.h"


namespace bc::auth {
namespace {

using dto_json::ReadMember;
using dto_json::Write;

// A response body must be an object: anything else is not a record of the
// auth server and fails the read.
void RequireObject(const core::Json& json) {
  if (!json.is_object()) {
    throw core::FormatException(std::string("Expected a JSON object but found ") + json.type_name() + ".");
  }
}

}  // namespace

void to_json(core::Json& json, const AuthenticateInputDto& dto) {
  json = core::Json::object();
  json["platformCredentials"] = Write(dto.platformCredentials);
  json["platformType"] = Write(dto.platformType);
  json["uuid"] = Write(dto.uuid);
  json["gameId"] = dto.gameId;
}

void to_json(core::Json& json, const GetAccountsByUuidInputDto& dto) {
  json = core::Json::object();
  json["uuid"] = Write(dto.uuid);
  json["gameId"] = dto.gameId;
}

void to_json(core::Json& json, const GetPlatformsInputDto& dto) {
  json = core::Json::object();
  json["accountId"] = Write(dto.accountId);
  json["gameId"] = dto.gameId;
}

void to_json(core::Json& json, const AddPlatformInputDto& dto) {
  json = core::Json::object();
  json["accountId"] = Write(dto.accountId);
  json["newPlatformCredentials"] = Write(dto.newPlatformCredentials);
  json["newPlatformType"] = Write(dto.newPlatformType);
  json["gameId"] = dto.gameId;
}

void to_json(core::Json& json, const DeletePlatformInputDto& dto) {
  json = core::Json::object();
  json["accountId"] = Write(dto.accountId);
  json["platformType"] = Write(dto.platformType);
  json["gameId"] = dto.gameId;
}

void to_json(core::Json& json, const ReissueInputDto& dto) {
  json = core::Json::object();
  json["useNextSessionId"] = dto.useNextSessionId;
  json["accessToken"] = Write(dto.accessToken);
  json["refreshToken"] = Write(dto.refreshToken);
  json["uuid"] = Write(dto.uuid);
}

void from_json(const core::Json& json, BaseOutputDto& dto) {
  RequireObject(json);
  ReadMember(json, "resultCode", dto.resultCode);
}

void from_json(const core::Json& json, ReissueOutputDto& dto) {
  from_json(json, static_cast<BaseOutputDto&>(dto));
  // The triple's own reader is lenient (it also reads the stored record), so
  // the answer's is checked member by member here.
  const auto result = json.find("result");
  if (result == json.end() || result->is_null()) return;
  if (!result->is_object()) dto_json::ThrowWrongType("result");
  AuthToken token;
  ReadMember(*result, "accessToken", token.accessToken);
  ReadMember(*result, "refreshToken", token.refreshToken);
  ReadMember(*result, "idToken", token.idToken);
  dto.result = std::move(token);
}

void from_json(const core::Json& json, AuthenticatePayload& dto) {
  ReadMember(json, "accountId", dto.accountId);
  ReadMember(json, "idToken", dto.idToken);
  ReadMember(json, "accessToken", dto.accessToken);
  ReadMember(json, "refreshToken", dto.refreshToken);
  ReadMember(json, "isNewAccount", dto.isNewAccount);
}

void from_json(const core::Json& json, AccountUuidDto& dto) {
  ReadMember(json, "id", dto.id);
  ReadMember(json, "accountId", dto.accountId);
  ReadMember(json, "uuid", dto.uuid);
  ReadMember(json, "gameId", dto.gameId);
  ReadMember(json, "createdDate", dto.createdDate);
  // Whatever came under "createdAt" gives way to the server's date text.
  dto.createdAt = ParseServerDate(dto.createdDate);
}

void from_json(const core::Json& json, LinkedPlatformDto& dto) { ReadMember(json, "platformType", dto.platformType); }

void from_json(const core::Json& json, DuplicatedAccountInfoDto& dto) {
  ReadMember(json, "code", dto.code);
  ReadMember(json, "accountId", dto.accountId);
  ReadMember(json, "linkedDate", dto.linkedDate);
  dto.linkedAt = ParseServerDate(dto.linkedDate);
}

}  // namespace bc::auth
