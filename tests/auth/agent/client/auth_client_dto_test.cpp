#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auth/agent/client/auth_client_dto.h"
#include "platform/core/errors.h"
#include "support/time/time_zones.h"

namespace bc::auth {
namespace {

using core::DateTime;
using core::DateTimeKind;

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return DateTime::Create(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

// The same members under the account record's names.
std::string AsCreated(std::string text) {
  for (auto at = text.find("linked"); at != std::string::npos; at = text.find("linked", at)) {
    text.replace(at, 6, "created");
  }
  return text;
}

template <typename T>
T Read(std::string_view text) {
  return core::ParseJson(text).get<T>();
}

TEST(AuthRecordJson, RequestsWriteTheirMembersInOrderWithAbsentTextsAsNull) {
  struct Case {
    core::Json json;
    std::string text;
  };
  const std::vector<Case> cases = {
      {core::Json(AuthenticateInputDto{std::nullopt, "SIGN_IN_WITH_GUEST", "dev-1", 7}),
       R"({"platformCredentials":null,"platformType":"SIGN_IN_WITH_GUEST","uuid":"dev-1","gameId":7})"},
      {core::Json(AddPlatformInputDto{"acc", "{\"t\":1}", "SIGN_IN_WITH_GOOGLE", 1}),
       R"({"accountId":"acc","newPlatformCredentials":"{\"t\":1}","newPlatformType":"SIGN_IN_WITH_GOOGLE","gameId":1})"},
      {core::Json(ReissueInputDto{true, "a", std::nullopt, "u"}),
       R"({"useNextSessionId":true,"accessToken":"a","refreshToken":null,"uuid":"u"})"},
      {core::Json(DeletePlatformInputDto{}), R"({"accountId":null,"platformType":null,"gameId":0})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.json.dump(), c.text);
}

TEST(AuthRecordJson, ResponsesReadByNameAndRefuseMembersOfTheWrongType) {
  const auto full = Read<AuthenticateOutputDto>(
      R"({"extra":[1],"result":{"accountId":"acc","idToken":"i","accessToken":"a","refreshToken":"r","isNewAccount":true},"resultCode":0})");
  EXPECT_TRUE(full.Success());
  EXPECT_EQ(full.result, (AuthenticatePayload{"acc", "i", "a", "r", true}));

  // Missing and null members keep their defaults.
  const auto sparse = Read<AuthenticateOutputDto>(R"({"resultCode":0,"result":{"accountId":null}})");
  EXPECT_EQ(sparse.resultCode, 0);
  EXPECT_EQ(sparse.result, AuthenticatePayload{});
  EXPECT_EQ(Read<BaseOutputDto>("{}").resultCode, -1);
  EXPECT_EQ(Read<BaseOutputDto>(R"({"resultCode":null})").resultCode, -1);
  const auto platforms = Read<GetPlatformsOutputDto>(
      R"({"resultCode":0,"result":[{"platformType":"SIGN_IN_WITH_GUEST"},{"platformType":null},null]})");
  ASSERT_TRUE(platforms.result);
  EXPECT_EQ(*platforms.result, (std::vector<LinkedPlatformDto>{{"SIGN_IN_WITH_GUEST"}, {}}));

  // A member present with another type fails the whole answer.
  for (const char* odd : {R"({"resultCode":"0"})", R"({"resultCode":4294967296})",
                          R"({"resultCode":0,"result":{"accountId":5}})",
                          R"({"resultCode":0,"result":{"isNewAccount":"yes"}})", R"({"resultCode":0,"result":[]})"}) {
    EXPECT_THROW(Read<AuthenticateOutputDto>(odd), core::FormatException) << odd;
  }
  EXPECT_THROW(Read<GetPlatformsOutputDto>(R"({"resultCode":0,"result":[{"platformType":"G"},7]})"),
               core::FormatException);
  EXPECT_THROW(Read<GetAccountsByUUidOutputDto>(R"({"resultCode":0,"result":[{"gameId":"1"}]})"),
               core::FormatException);
  EXPECT_THROW(Read<AddPlatformOutputDto>(R"({"resultCode":401,"result":{"linkedDate":20240501}})"),
               core::FormatException);
  EXPECT_THROW(Read<ReissueOutputDto>(R"({"resultCode":0,"result":{"idToken":false}})"), core::FormatException);

  // A body that is JSON but no object is not a record.
  EXPECT_THROW(Read<BaseOutputDto>("[1]"), core::FormatException);
  EXPECT_THROW(Read<BaseOutputDto>("\"text\""), core::FormatException);
}

TEST(AuthRecordJson, ServerDatesReplaceTheDateTimeMembers) {
  support::time::SetLocalZone(core::TimeSpan::FromHours(9));
  struct Case {
    std::string body;
    DateTime linkedAt;
  };
  const std::vector<Case> cases = {
      {R"({"linkedDate":"2024-05-01T10:00:00Z"})", Utc(2024, 5, 1, 10)},
      {R"({"linkedDate":"2024-05-01T12:30:00.5+02:30"})", Utc(2024, 5, 1, 10, 0, 0, 500)},
      // No zone designator: device-local time (UTC+9 here).
      {R"({"linkedDate":"2024-05-01T10:00:00"})", Utc(2024, 5, 1, 1)},
      {R"({"linkedDate":"2024-05-01"})", Utc(2024, 4, 30, 15)},
      {R"({"linkedDate":" 2024-05-01T10:00:00Z "})", Utc(2024, 5, 1, 10)},
      // Missing or unreadable: the minimum, whatever "linkedAt" says.
      {R"({"linkedAt":"2024-05-01T10:00:00Z"})", DateTime::MinValue()},
      {R"({"linkedDate":"yesterday","linkedAt":"2024-05-01T10:00:00Z"})", DateTime::MinValue()},
      {R"({"linkedDate":null})", DateTime::MinValue()},
      {R"({"linkedDate":"0001-01-01T00:00:00"})", DateTime::MinValue()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const auto info = Read<AddPlatformOutputDto>(R"({"resultCode":401,"result":)" + c.body + "}");
    ASSERT_TRUE(info.result);
    EXPECT_EQ(info.result->linkedAt, c.linkedAt);
    const auto accounts = Read<GetAccountsByUUidOutputDto>(
        R"({"resultCode":0,"result":[)" + AsCreated(c.body) + "]}");
    ASSERT_TRUE(accounts.result && accounts.result->size() == 1);
    EXPECT_EQ(accounts.result->front().createdAt, c.linkedAt);
  }
}

}  // namespace
}  // namespace bc::auth
