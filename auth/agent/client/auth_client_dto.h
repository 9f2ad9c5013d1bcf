#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "auth/agent/auth_token.h"
#include "auth/agent/client/dto_json.h"
#include "platform/core/date_time.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace bc::auth {

// Requests: JSON objects with the members in this order, absent texts null.

struct AuthenticateInputDto {
  std::optional<std::string> platformCredentials;
  std::optional<std::string> platformType;
  std::optional<std::string> uuid;
  std::int32_t gameId = 0;
  friend bool operator==(const AuthenticateInputDto&, const AuthenticateInputDto&) = default;
};

struct GetAccountsByUuidInputDto {
  std::optional<std::string> uuid;
  std::int32_t gameId = 0;
  friend bool operator==(const GetAccountsByUuidInputDto&, const GetAccountsByUuidInputDto&) = default;
};

struct GetPlatformsInputDto {
  std::optional<std::string> accountId;
  std::int32_t gameId = 0;
  friend bool operator==(const GetPlatformsInputDto&, const GetPlatformsInputDto&) = default;
};

struct AddPlatformInputDto {
  std::optional<std::string> accountId;
  std::optional<std::string> newPlatformCredentials;
  std::optional<std::string> newPlatformType;
  std::int32_t gameId = 0;
  friend bool operator==(const AddPlatformInputDto&, const AddPlatformInputDto&) = default;
};

using OverwritePlatformInputDto = AddPlatformInputDto;

struct DeletePlatformInputDto {
  std::optional<std::string> accountId;
  std::optional<std::string> platformType;
  std::int32_t gameId = 0;
  friend bool operator==(const DeletePlatformInputDto&, const DeletePlatformInputDto&) = default;
};

struct ReissueInputDto {
  bool useNextSessionId = false;
  std::optional<std::string> accessToken;
  std::optional<std::string> refreshToken;
  std::optional<std::string> uuid;
  friend bool operator==(const ReissueInputDto&, const ReissueInputDto&) = default;
};

// Responses: "resultCode" is -1 until a body sets it.

struct BaseOutputDto {
  std::int32_t resultCode = -1;
  bool Success() const { return resultCode == 0; }
  friend bool operator==(const BaseOutputDto&, const BaseOutputDto&) = default;
};

template <typename T>
struct BaseOutputDtoOf : BaseOutputDto {
  std::optional<T> result;
  friend bool operator==(const BaseOutputDtoOf&, const BaseOutputDtoOf&) = default;
};

struct AuthenticatePayload {
  std::optional<std::string> accountId;
  std::optional<std::string> idToken;
  std::optional<std::string> accessToken;
  std::optional<std::string> refreshToken;
  bool isNewAccount = false;
  friend bool operator==(const AuthenticatePayload&, const AuthenticatePayload&) = default;
};

struct AccountUuidDto {
  std::optional<std::string> id;
  std::optional<std::string> accountId;
  std::optional<std::string> uuid;
  std::int32_t gameId = 0;
  // Replaced after reading by the parse of createdDate (UTC; minimum when
  // missing or unreadable).
  core::DateTime createdAt;
  std::optional<std::string> createdDate;
  friend bool operator==(const AccountUuidDto&, const AccountUuidDto&) = default;
};

struct LinkedPlatformDto {
  std::optional<std::string> platformType;
  friend bool operator==(const LinkedPlatformDto&, const LinkedPlatformDto&) = default;
};

struct DuplicatedAccountInfoDto {
  std::int32_t code = 0;
  std::optional<std::string> accountId;
  // Replaced after reading by the parse of linkedDate, like createdAt.
  core::DateTime linkedAt;
  std::optional<std::string> linkedDate;
  friend bool operator==(const DuplicatedAccountInfoDto&, const DuplicatedAccountInfoDto&) = default;
};

using AuthenticateOutputDto = BaseOutputDtoOf<AuthenticatePayload>;
using GetAccountsByUUidOutputDto = BaseOutputDtoOf<std::vector<AccountUuidDto>>;
using GetPlatformsOutputDto = BaseOutputDtoOf<std::vector<LinkedPlatformDto>>;
using AddPlatformOutputDto = BaseOutputDtoOf<DuplicatedAccountInfoDto>;
using ReissueOutputDto = BaseOutputDtoOf<AuthToken>;
using DeletePlatformOutputDto = BaseOutputDto;
using OverwritePlatformOutputDto = BaseOutputDto;
using DeleteAccountOutputDto = BaseOutputDto;

// JSON: requests write their members in order (absent texts as null);
// responses read by member name, unknown keys ignored (see ReadMember in
// dto_json.h). A response body that is not a JSON object, or a member of
// another JSON type than its own, raises FormatException.
void to_json(core::Json& json, const AuthenticateInputDto& dto);
void to_json(core::Json& json, const GetAccountsByUuidInputDto& dto);
void to_json(core::Json& json, const GetPlatformsInputDto& dto);
void to_json(core::Json& json, const AddPlatformInputDto& dto);
void to_json(core::Json& json, const DeletePlatformInputDto& dto);
void to_json(core::Json& json, const ReissueInputDto& dto);

void from_json(const core::Json& json, BaseOutputDto& dto);
void from_json(const core::Json& json, ReissueOutputDto& dto);
void from_json(const core::Json& json, AuthenticatePayload& dto);
void from_json(const core::Json& json, AccountUuidDto& dto);
void from_json(const core::Json& json, LinkedPlatformDto& dto);
void from_json(const core::Json& json, DuplicatedAccountInfoDto& dto);

template <typename T>
void from_json(const core::Json& json, BaseOutputDtoOf<T>& dto) {
  from_json(json, static_cast<BaseOutputDto&>(dto));
  dto_json::ReadMember(json, "result", dto.result);
}

// Parses an auth-server date text: ISO 8601, a zone designator honoured, none
// read as device-local time; the UTC instant, or the minimum when missing or
// unreadable.
core::DateTime ParseServerDate(const std::optional<std::string>& text);

}  // namespace bc::auth
