#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "auth/agent/auth_token_storage.h"
#include "auth/agent/client/auth_client.h"
#include "auth/agent/client/routes.h"
#include "auth/agent/client/velmora_auth_config.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/engine/resources.h"
#include "support/config/velmora_config.h"
#include "testsupport/auth_fixture.h"

namespace bc::auth {
namespace {

using testsupport::AuthServerRequest;
using testsupport::FakeAuthServer;

constexpr std::string_view kGuest = "SIGN_IN_WITH_GUEST";
constexpr std::string_view kGoogle = "SIGN_IN_WITH_GOOGLE";
// Reserved characters of a query, which must reach the server as one value.
constexpr std::string_view kOddAccountId = "a&b=c";

std::vector<std::string> QueryKeys(const AuthServerRequest& request) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : request.query) keys.push_back(key);
  return keys;
}

struct AuthClientTest : ::testing::Test {
  testsupport::AuthFixture fixture;
  FakeAuthServer& server = fixture.Server();
  std::shared_ptr<AuthClient> client = AuthClientFactory::Create();

  template <typename T>
  T Await(const async::Task<T>& task) {
    return fixture.Await(task);
  }

  std::vector<testsupport::AuthLogLine> Errors() const { return fixture.AuthLines("ERROR"); }

  // Signs in on the fake and keeps the triple where the bearer middleware reads it.
  AuthenticatePayload SignIn(std::string_view type = kGuest, std::string credentials = "") {
    const auto answer = Await(client->AuthenticateAsync({std::move(credentials), std::string(type), "device-1", 1}));
    EXPECT_TRUE(answer.Success()) << answer.resultCode;
    const AuthenticatePayload payload = answer.result.value_or(AuthenticatePayload{});
    fixture.Await(AuthTokenStorage::LastCreatedInstance()->SaveAsync(
        AuthToken{payload.accessToken, payload.refreshToken, payload.idToken}));
    return payload;
  }
};

TEST_F(AuthClientTest, AnswersBecomeRecordsAndOnlyRaisedFailuresLog) {
  const std::string path(Routes::GetPlatforms);
  struct Case {
    std::string name;
    std::function<void()> arrange;
    int resultCode;
    bool logsError;
  };
  const std::vector<Case> cases = {
      {"an error status with a code", [&] { server.Answer("GET", path, 500, R"({"resultCode":3})"); }, 3, false},
      {"an empty body", [&] { server.Answer("GET", path, 200, ""); }, -1, false},
      {"JSON null", [&] { server.Answer("GET", path, 200, "null"); }, -1, false},
      {"no answer at all", [&] { server.DropConnection("GET", path); }, -1, false},
      {"an HTML page", [&] { server.Answer("GET", path, 502, "<html><body>Bad gateway</body></html>"); }, -1, true},
      {"JSON that is no record", [&] { server.Answer("GET", path, 200, "[1,2]"); }, -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearAllOverrides();
    fixture.Capture().Clear();
    c.arrange();
    const auto answer = Await(client->GetPlatformsAsync({"acc-1", 1}));
    EXPECT_EQ(answer.resultCode, c.resultCode);
    if (c.resultCode == -1) {
      EXPECT_FALSE(answer.result);
    }
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), c.logsError ? 1u : 0u);
    if (c.logsError) {
      EXPECT_EQ(errors[0].member, "GetPlatformsAsync");
    }
  }
}

TEST_F(AuthClientTest, AMemberOfTheWrongTypeFailsTheAnswerNamingOnlyItsKey) {
  enum class Call { Authenticate, Reissue, Platforms };
  struct Case {
    Call call;
    std::string body;
    std::string key;  // named in the Error line; empty: read without a line
  };
  // Each wrong value is a text no line may show.
  const std::vector<Case> cases = {
      {Call::Authenticate, R"({"resultCode":0,"result":"shown-nowhere"})", "result"},
      {Call::Authenticate, R"({"resultCode":0,"result":{"accountId":"acc","accessToken":5}})", "accessToken"},
      {Call::Authenticate, R"({"resultCode":"shown-nowhere"})", "resultCode"},
      {Call::Authenticate, R"({"resultCode":0,"result":{"isNewAccount":"shown-nowhere"}})", "isNewAccount"},
      {Call::Authenticate, R"({"resultCode":0,"result":{"refreshToken":["shown-nowhere"]}})", "refreshToken"},
      {Call::Reissue, R"({"resultCode":0,"result":{"accessToken":"a","refreshToken":{"t":"shown-nowhere"}}})",
       "refreshToken"},
      {Call::Reissue, R"({"resultCode":0,"result":["shown-nowhere"]})", "result"},
      {Call::Platforms, R"({"resultCode":0,"result":[{"platformType":"SIGN_IN_WITH_GUEST"},"shown-nowhere"]})",
       "result"},
      // Absent and null members and unknown keys are no failure.
      {Call::Authenticate, R"({"resultCode":0,"result":{"accountId":null,"extra":"shown-nowhere"}})", ""},
      {Call::Platforms, R"({"resultCode":0,"result":[{"platformType":null},null],"more":[1]})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    server.ClearAllOverrides();
    fixture.Capture().Clear();
    int resultCode = 0;
    bool hasResult = false;
    switch (c.call) {
      case Call::Authenticate: {
        server.Answer("POST", std::string(Routes::Authenticate), 200, c.body);
        const auto answer = Await(client->AuthenticateAsync({"", std::string(kGuest), "device-1", 1}));
        resultCode = answer.resultCode;
        hasResult = answer.result.has_value();
        break;
      }
      case Call::Reissue: {
        server.Answer("POST", std::string(Routes::Reissue), 200, c.body);
        const auto answer = Await(client->ReissueAsync({false, "a", "r", "device-1"}));
        resultCode = answer.resultCode;
        hasResult = answer.result.has_value();
        break;
      }
      case Call::Platforms: {
        server.Answer("GET", std::string(Routes::GetPlatforms), 200, c.body);
        const auto answer = Await(client->GetPlatformsAsync({"acc", 1}));
        resultCode = answer.resultCode;
        hasResult = answer.result.has_value();
        break;
      }
    }
    const auto errors = Errors();
    if (c.key.empty()) {
      EXPECT_EQ(resultCode, 0);
      EXPECT_TRUE(errors.empty());
      continue;
    }
    EXPECT_EQ(resultCode, -1);
    EXPECT_FALSE(hasResult);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("\"" + c.key + "\""), std::string::npos) << errors[0].message;
    EXPECT_FALSE(fixture.Logged("shown-nowhere"));
  }
}

TEST_F(AuthClientTest, ACancelledCallIsARecordWithOneErrorLine) {
  server.Hold("POST", std::string(Routes::Authenticate));
  async::CancellationTokenSource cancel;
  const auto call = client->AuthenticateAsync({"", std::string(kGuest), "device-1", 1}, cancel.Token());
  ASSERT_TRUE(testsupport::PumpMainThreadUntil(
      [&] { return server.HeldCount("POST", std::string(Routes::Authenticate)) == 1; }));
  cancel.Cancel();
  const auto answer = Await(call);
  EXPECT_EQ(answer.resultCode, -1);
  EXPECT_FALSE(answer.result);
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].member, "AuthenticateAsync");
  server.Release("POST", std::string(Routes::Authenticate));
}

TEST_F(AuthClientTest, EveryRouteSendsItsVerbQueryBearerAndSessionId) {
  const auto payload = SignIn();
  auto& sessions = fixture.Sessions();
  sessions.StartSession();
  const std::string id(kOddAccountId);
  enum class Carries { Query, Body, Nothing };
  struct Route {
    std::string name;
    std::function<void()> call;
    std::string method;
    std::string_view path;
    std::vector<std::string> query;
    Carries accountId;
    bool authorised;
    bool nextSession;
  };
  const std::vector<Route> routes = {
      {"authenticate", [&] { Await(client->AuthenticateAsync({"", std::string(kGuest), "device-1", 1})); }, "POST",
       Routes::Authenticate, {"gameId", "env"}, Carries::Nothing, false, true},
      {"uuid", [&] { Await(client->GetAccountsByUuidAsync({id, 1})); }, "GET", Routes::Uuid,
       {"gameId", "uuid", "env"}, Carries::Nothing, false, false},
      {"platforms", [&] { Await(client->GetPlatformsAsync({id, 1})); }, "GET", Routes::GetPlatforms,
       {"accountId", "gameId", "env"}, Carries::Query, false, false},
      {"add", [&] { Await(client->AddPlatformAsync({id, "{}", std::string(kGoogle), 1})); }, "POST",
       Routes::AddPlatform, {"gameId", "env"}, Carries::Body, true, false},
      {"delete platform", [&] { Await(client->DeletePlatformAsync({id, std::string(kGoogle), 1})); }, "DELETE",
       Routes::DeletePlatform, {"accountId", "platformType", "gameId", "env"}, Carries::Query, true, false},
      {"overwrite", [&] { Await(client->OverwritePlatformAsync({id, "{}", std::string(kGoogle), 1})); }, "POST",
       Routes::OverwritePlatform, {"gameId", "env"}, Carries::Body, true, false},
      {"delete account", [&] { Await(client->DeleteAccountAsync(id)); }, "DELETE", Routes::DeleteAccount,
       {"accountId", "gameId", "env"}, Carries::Query, true, false},
      {"reissue", [&] { Await(client->ReissueAsync({false, payload.accessToken, payload.refreshToken, "device-1"})); },
       "POST", Routes::Reissue, {"gameId", "env"}, Carries::Nothing, true, false},
      {"reissue for the next session",
       [&] { Await(client->ReissueAsync({true, payload.accessToken, payload.refreshToken, "device-1"})); }, "POST",
       Routes::Reissue, {"gameId", "env"}, Carries::Nothing, true, true},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.name);
    const auto before = server.Requests().size();
    route.call();
    const auto requests = server.Requests();
    ASSERT_GT(requests.size(), before);
    const auto& sent = requests[before];
    EXPECT_EQ(sent.method, route.method);
    EXPECT_EQ(sent.path, route.path);
    EXPECT_EQ(QueryKeys(sent), route.query);
    if (route.accountId == Carries::Query) {
      EXPECT_EQ(sent.Query("accountId"), id);
    } else if (route.accountId == Carries::Body) {
      EXPECT_EQ(core::ParseJson(sent.body).value("accountId", ""), id);
    }
    if (route.name == "uuid") {
      EXPECT_EQ(sent.Query("uuid"), id);
    }
    EXPECT_EQ(sent.Query("env"), "prod");
    EXPECT_EQ(sent.Header("Velmora-GameId"), "1");
    if (route.authorised) {
      EXPECT_EQ(sent.Header("Authorization"), "Bearer " + payload.accessToken.value_or("?"));
    } else {
      EXPECT_FALSE(sent.Header("Authorization"));
    }
    EXPECT_EQ(sent.Header("EventLogPayload-SessionId"),
              route.nextSession ? sessions.NextSessionId() : sessions.SessionId());
  }
  EXPECT_TRUE(server.Violations().empty());
}

TEST_F(AuthClientTest, ProductionSendsToTheProductionAddressOthersToDevelopment) {
  FakeAuthServer dev;
  const std::string prodAddress = " \t" + server.BaseAddress() + "  ";
  engine::Resources::Register("VelmoraAuthConfig", [&] {
    auto config = std::make_shared<VelmoraAuthConfig>();
    config->_prodAuthServerBaseUrl = prodAddress;
    config->_devAuthServerBaseUrl = dev.BaseAddress();
    return config;
  });
  for (auto* target : {&server, &dev}) {
    target->Answer("GET", std::string(Routes::GetPlatforms), 200, R"({"resultCode":0,"result":[]})");
  }
  using F = support::EnvDefinitionFlags;
  for (const auto& [flags, expectProd] : std::vector<std::pair<F, bool>>{{F::PROD, true}, {F::DEV, false}, {F::QA, false}}) {
    VelmoraAuthConfig::ClearCache();
    support::VelmoraConfig::Env::OverrideEnvFlags(flags);
    const auto prodBefore = server.Requests().size();
    const auto devBefore = dev.Requests().size();
    EXPECT_EQ(Await(AuthClient().GetPlatformsAsync({"acc", 1})).resultCode, 0);
    EXPECT_EQ(server.Requests().size() - prodBefore, expectProd ? 1u : 0u);
    EXPECT_EQ(dev.Requests().size() - devBefore, expectProd ? 0u : 1u);
  }
}

TEST(VelmoraAuthConfig, BlankTextsFallBackToTheBuiltInAddressesOthersAreTrimmed) {
  for (const auto& [value, expected] : std::vector<std::pair<std::string, std::string>>{
           {"", "default"}, {" \t\n", "default"}, {" http://127.0.0.1:1/ ", "http://127.0.0.1:1/"}, {"x", "x"}}) {
    EXPECT_EQ(GetOrDefault(value, "default"), expected) << "[" << value << "]";
  }
  // The shipped asset leaves all three blank, so an unconfigured build only
  // ever names reserved hosts that never resolve.
  const auto shipped = VelmoraAuthConfig::GetOrLoad();
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->ProdAuthServerBaseUrl(), VelmoraAuthConfig::DefaultProdAuthServerBaseUrl());
  EXPECT_EQ(shipped->DevAuthServerBaseUrl(), VelmoraAuthConfig::DefaultDevAuthServerBaseUrl());
  EXPECT_EQ(shipped->SignInPageUrlForEditorMode(), VelmoraAuthConfig::DefaultSignInPageUrlForEditorMode());
  for (const auto& address : {shipped->ProdAuthServerBaseUrl(), shipped->DevAuthServerBaseUrl(),
                              shipped->SignInPageUrlForEditorMode()}) {
    EXPECT_TRUE(address.starts_with("https://") && address.ends_with(".invalid")) << address;
  }
}

}  // namespace
}  // namespace bc::auth
