/*
 * Checks the JSON and text forms of the records used at login. Written JSON is compared character
 * by character, so the names, their mixed letter case and their order are all fixed by these
 * tests. Requests and account results are also read back and compared with what was written.
 * Reading puts defaults in place of nulls and values of the wrong type. The text form of an
 * account result masks the credential, while its JSON keeps it.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "backend/core/protocol/login_records.h"
#include "backend/core/protocol/record_json.h"

namespace bc::backend {
namespace {

// Only the resource map differs between callers, so the JSON before and after it stays the same.
// The members left unset here, such as userData, are written as null.
LoginRequest SampleLogin(std::optional<std::map<std::string, ResourceVersionState>> resources) {
  LoginRequest request;
  request.context = AccountContext("acc-1", "jwt", "dev-9", "sess-2", true, 1766900000000);
  request.clientEnv.SetOsType(ClientEnvironment::GetPlatformType());
  request.clientEnv.appVersion = "1.2.0";
  request.clientEnv.country = "KR";
  request.clientEnv.resourceVersions = std::move(resources);
  return request;
}

TEST(LoginRecords, LoginRequestGoldenForEachResourceMap) {
  const std::string head =
      R"({"context":{"accountId":"acc-1","credentials":"jwt","Uuid":"dev-9","SessionId":"sess-2",)"
      R"("IsSessionActive":true,"SessionStartedAt":1766900000000},"clientEnv":{"ip":null,"ips":null,"os":"StandAlone",)"
      R"("appVersion":"1.2.0","country":"KR","resourceVersions":)";
  const std::string tail = R"(,"isEditor":false},"userData":null})";
  ResourceVersionState ui;
  ui.Version = 4;
  ui.Size = 99;
  ui.Hash = "aGFzaA==";
  // Set to show that it is left out: the expected JSON below has no such member.
  ui.PublisherToolHash = "never written";
  struct Row {
    std::optional<std::map<std::string, ResourceVersionState>> resources;
    std::string written;
  };
  // A missing map is written as null and an empty one as {}, and the two must stay apart when read
  // back.
  const Row rows[] = {
      {std::nullopt, "null"},
      {std::map<std::string, ResourceVersionState>{}, "{}"},
      {std::map<std::string, ResourceVersionState>{{"ui", ui}}, R"({"ui":{"Version":4,"Size":99,"Hash":"aGFzaA=="}})"},
  };
  for (const auto& row : rows) {
    const auto request = SampleLogin(row.resources);
    const auto text = ToJsonText(request);
    EXPECT_EQ(text, head + row.written + tail);
    auto expected = request;
    if (expected.clientEnv.resourceVersions) {
      // The publisher hash is lost in the JSON but counts in the comparison, so the expected copy
      // drops it; otherwise the "ui" row would fail.
      for (auto& [name, state] : *expected.clientEnv.resourceVersions) state.PublisherToolHash.reset();
    }
    EXPECT_EQ(core::ParseJson(text).get<LoginRequest>(), expected) << text;
  }
  // A new environment starts with an empty map, not null.
  EXPECT_EQ(ToJsonValue(ClientEnvironment{})["resourceVersions"], core::Json::object());
}

TEST(LoginRecords, OsTypeParsesTheMemberName) {
  struct Row {
    core::Json os;
    support::PlatformType expected;
  };
  // Only an exact member name is accepted. An unknown name, a different letter case, a null and a
  // number give NotSupported instead of an error.
  const Row rows[] = {
      {"IOS", support::PlatformType::IOS},
      {"Android", support::PlatformType::Android},
      {"Linux", support::PlatformType::NotSupported},
      {"ios", support::PlatformType::NotSupported},
      {nullptr, support::PlatformType::NotSupported},
      {3, support::PlatformType::NotSupported},
  };
  for (const auto& row : rows) {
    const auto environment = core::Json{{"os", row.os}}.get<ClientEnvironment>();
    EXPECT_EQ(environment.OsType(), row.expected) << row.os.dump();
  }
  // Fixes the number behind the name as well: IOS has to stay 3.
  EXPECT_EQ(static_cast<int>(core::Json{{"os", "IOS"}}.get<ClientEnvironment>().OsType()), 3);
  EXPECT_EQ(ClientEnvironment::GetPlatformType(), support::PlatformType::StandAlone);
}

TEST(LoginRecords, EmptyContextWritesValuesNeverNulls) {
  EXPECT_EQ(ToJsonText(AccountContext::Empty()),
            R"({"accountId":"","credentials":"","Uuid":"","SessionId":"","IsSessionActive":false,"SessionStartedAt":0})");
  // Empty returns a reference to one shared object, not a new one for each call.
  EXPECT_EQ(&AccountContext::Empty(), &AccountContext::Empty());
  // Nulls and unfit members read back as the defaults.
  const auto read = core::ParseJson(R"({"accountId":null,"IsSessionActive":1,"SessionStartedAt":"x"})").get<AccountContext>();
  EXPECT_EQ(read, AccountContext::Empty());
}

TEST(LoginRecords, AccountResultCopiesAndPrintsWithoutTheCredential) {
  const AccountResult result(BaseResponse(NimbrelErrorCode::MaintenanceError),
                             AccountContext("acc-1", "secret.jwt", "dev", "s", false, 5));
  auto copy = result;
  EXPECT_EQ(copy, result);
  // The change is made in the nested context, so the comparison has to look inside it.
  copy.context.SessionStartedAt = 6;
  EXPECT_NE(copy, result);
  const auto text = result.ToString();
  // The error code is printed as a number, 12 for MaintenanceError, and flags as True or False
  // with a capital.
  EXPECT_EQ(text,
            "AccountResult { response = BaseResponse { errorCode = 12 }, context = AccountContext { accountId = acc-1, "
            "credentials = ***, Uuid = dev, SessionId = s, IsSessionActive = False, SessionStartedAt = 5 } }");
  // The JSON has to carry the real credential, or the result read back would not be equal.
  EXPECT_EQ(core::ParseJson(ToJsonText(result)).get<AccountResult>(), result);
}

}  // namespace
}  // namespace bc::backend
