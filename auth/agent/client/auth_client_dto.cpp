#include "auth/agent/client/auth_client_dto.h"


namespace bc::auth {
namespace {

using dto_json::Read;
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
  Read(json, "resultCode", dto.resultCode);
}

void from_json(const core::Json& json, AuthenticatePayload& dto) {
  Read(json, "accountId", dto.accountId);
  Read(json, "idToken", dto.idToken);
  Read(json, "accessToken", dto.accessToken);
  Read(json, "refreshToken", dto.refreshToken);
  Read(json, "isNewAccount", dto.isNewAccount);
}

void from_json(const core::Json& json, AccountUuidDto& dto) {
  Read(json, "id", dto.id);
  Read(json, "accountId", dto.accountId);
  Read(json, "uuid", dto.uuid);
  Read(json, "gameId", dto.gameId);
  Read(json, "createdDate", dto.createdDate);
  // Whatever came under "createdAt" gives way to the server's date text.
  dto.createdAt = ParseServerDate(dto.createdDate);
}

void from_json(const core::Json& json, LinkedPlatformDto& dto) { Read(json, "platformType", dto.platformType); }

void from_json(const core::Json& json, DuplicatedAccountInfoDto& dto) {
  Read(json, "code", dto.code);
  Read(json, "accountId", dto.accountId);
  Read(json, "linkedDate", dto.linkedDate);
  dto.linkedAt = ParseServerDate(dto.linkedDate);
}

}  // namespace bc::auth
