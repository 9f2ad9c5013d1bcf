// The loopback auth server stand-in, driven by the plain HTTP client so that
// its answers are pinned down before the auth client relies on them.
#include "testsupport/fake_auth_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "platform/core/json.h"
#include "platform/crypto/base64.h"
#include "platform/net/http_client.h"
#include "platform/net/io_thread.h"

namespace bc::testsupport {
namespace {

constexpr auto kWait = std::chrono::seconds(10);
constexpr const char* kGuest = "SIGN_IN_WITH_GUEST";
constexpr const char* kGoogle = "SIGN_IN_WITH_GOOGLE";

struct Claims {
  std::string sub;
  std::int64_t iat = 0;
  std::int64_t exp = 0;
};

// The payload of an unsigned three-piece token, read without the client's code.
Claims ReadClaims(const std::string& token) {
  const auto first = token.find('.');
  const auto second = token.find('.', first + 1);
  EXPECT_NE(second, std::string::npos) << token;
  EXPECT_EQ(token.find('.', second + 1), std::string::npos) << token;
  std::string piece = token.substr(first + 1, second - first - 1);
  for (char& c : piece) c = c == '-' ? '+' : c == '_' ? '/' : c;
  piece.append((4 - piece.size() % 4) % 4, '=');
  const auto bytes = crypto::Base64Decode(piece);
  EXPECT_TRUE(bytes.has_value()) << token;
  const auto payload = core::ParseJson(std::string(bytes->begin(), bytes->end()));
  return {payload["sub"], payload["iat"], payload["exp"]};
}

class FakeAuthServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.SetClock([this] { return now_; });
  }

  std::future<net::HttpResponse> SendAsync(std::string method, std::string path_and_query, std::string body = "",
                                           std::string bearer = "") {
    net::HttpRequest request;
    request.method = std::move(method);
    request.url = server_.BaseAddress() + path_and_query;
    if (!body.empty()) {
      request.body = std::move(body);
      request.content_type = "application/json";
    }
    if (!bearer.empty()) request.headers.Set("Authorization", "Bearer " + bearer);
    auto promise = std::make_shared<std::promise<net::HttpResponse>>();
    auto future = promise->get_future();
    net::SendHttpRequest(net::IoThread::Shared().Context(), std::move(request),
                         [promise](net::HttpResponse r) { promise->set_value(std::move(r)); });
    return future;
  }

  net::HttpResponse Send(std::string method, std::string path_and_query, std::string body = "",
                         std::string bearer = "") {
    auto future = SendAsync(std::move(method), std::move(path_and_query), std::move(body), std::move(bearer));
    EXPECT_EQ(future.wait_for(kWait), std::future_status::ready);
    return future.get();
  }

  core::Json SendJson(std::string method, std::string path_and_query, std::string body = "", std::string bearer = "",
                      int* status = nullptr) {
    const auto response = Send(std::move(method), std::move(path_and_query), std::move(body), std::move(bearer));
    if (status) *status = response.status;
    return core::ParseJson(response.body);
  }

  core::Json Guest(const std::string& uuid) {
    const core::Json body{{"platformCredentials", ""}, {"platformType", kGuest}, {"uuid", uuid}, {"gameId", 7}};
    return SendJson("POST", "/api/v2/auth", body.dump());
  }

  static std::string Link(const std::string& account_id, const std::string& credentials) {
    return core::Json{{"accountId", account_id},
                      {"newPlatformCredentials", credentials},
                      {"newPlatformType", kGoogle},
                      {"gameId", 7}}
        .dump();
  }

  core::DateTime now_ = core::DateTime::Create(2024, 5, 1, 10, 0, 0, 0, core::DateTimeKind::Utc);
  FakeAuthServer server_;
};

TEST_F(FakeAuthServerTest, GuestSignInReusesTheDeviceAccountAndMintsReadableUniqueTokens) {
  const core::Json first = Guest("device-1");
  ASSERT_EQ(first["resultCode"], 0);
  const core::Json& made = first["result"];
  EXPECT_TRUE(made["isNewAccount"].get<bool>());
  const std::string account_id = made["accountId"];

  const auto claims = ReadClaims(made["accessToken"].get<std::string>());
  EXPECT_EQ(claims.sub, account_id);
  EXPECT_EQ(claims.iat, now_.ToUnixMilliseconds() / 1000);
  EXPECT_EQ(claims.exp - claims.iat, 3600);

  server_.SetIdTokenLifetime(core::TimeSpan::FromMinutes(5));
  const core::Json again = Guest("device-1");
  EXPECT_EQ(again["result"]["accountId"], account_id);
  EXPECT_FALSE(again["result"]["isNewAccount"].get<bool>());
  EXPECT_NE(again["result"]["accessToken"], made["accessToken"]);
  EXPECT_NE(again["result"]["refreshToken"], made["refreshToken"]);
  const auto id_claims = ReadClaims(again["result"]["idToken"].get<std::string>());
  EXPECT_EQ(id_claims.exp - id_claims.iat, 300);
  EXPECT_NE(Guest("device-2")["result"]["accountId"], account_id);

  const core::Json rows = SendJson("GET", "/api/v1/auth/uuid?gameId=7&uuid=device-1");
  ASSERT_EQ(rows["result"].size(), 1u);
  EXPECT_EQ(rows["result"][0]["accountId"], account_id);
  EXPECT_EQ(rows["result"][0]["createdDate"], "2024-05-01T10:00:00Z");
  const core::Json platforms = SendJson("GET", "/api/v1/auth/platforms?accountId=" + account_id + "&gameId=7");
  EXPECT_EQ(platforms["result"], core::Json::parse(R"([{"platformType":"SIGN_IN_WITH_GUEST"}])"));
}

TEST_F(FakeAuthServerTest, RecordsQueryPairsInOrderDecodedAndEveryHeader) {
  Send("GET", "/api/v1/auth/platforms?accountId=a%26b%3Dc&gameId=7&gameId=8");
  const auto seen = server_.RequestsTo("GET", "/api/v1/auth/platforms");
  ASSERT_EQ(seen.size(), 1u);
  const std::vector<std::pair<std::string, std::string>> expected{{"accountId", "a&b=c"}, {"gameId", "7"}, {"gameId", "8"}};
  EXPECT_EQ(seen[0].query, expected);
  EXPECT_TRUE(seen[0].Header("host").has_value());
  EXPECT_TRUE(server_.Violations().empty());
}

TEST_F(FakeAuthServerTest, AuthorisedRoutesDemandAKnownUnexpiredBearer) {
  const core::Json made = Guest("device-1")["result"];
  const std::string account_id = made["accountId"];
  const std::string access = made["accessToken"];
  int status = 0;
  struct Case {
    std::string bearer;
    int advance_minutes;
    int status;
    int code;
  };
  const Case cases[] = {{"", 0, 401, 100}, {"not-a-token", 0, 401, 100}, {access, 59, 200, 0}, {access, 1, 401, 100}};
  for (const auto& c : cases) {
    now_ = now_ + core::TimeSpan::FromMinutes(c.advance_minutes);
    const auto answer = SendJson("POST", "/api/v2/auth/platforms", Link(account_id, "google-x"), c.bearer, &status);
    EXPECT_EQ(status, c.status) << c.bearer << " +" << c.advance_minutes;
    EXPECT_EQ(answer["resultCode"], c.code) << c.bearer << " +" << c.advance_minutes;
  }
}

TEST_F(FakeAuthServerTest, LinkRefusedElsewhereThenOverwriteUnlinkAndDelete) {
  const core::Json a = Guest("device-a")["result"];
  const core::Json b = Guest("device-b")["result"];
  const std::string a_id = a["accountId"], b_id = b["accountId"];
  const std::string a_token = a["accessToken"], b_token = b["accessToken"];
  int status = 0;

  EXPECT_EQ(SendJson("POST", "/api/v2/auth/platforms", Link(a_id, "google-x"), a_token)["resultCode"], 0);
  const core::Json refused = SendJson("POST", "/api/v2/auth/platforms", Link(b_id, "google-x"), b_token, &status);
  EXPECT_EQ(status, 409);
  EXPECT_EQ(refused, core::Json::parse(R"({"resultCode":401,"result":{"code":401,"accountId":")" + a_id +
                                       R"(","linkedDate":"2024-05-01T10:00:00Z"}})"));

  EXPECT_EQ(SendJson("POST", "/api/v2/auth/platforms/overwrite", Link(b_id, "google-x"), b_token)["resultCode"], 0);
  const auto platforms_of = [&](const std::string& id) {
    return SendJson("GET", "/api/v1/auth/platforms?accountId=" + id + "&gameId=7")["result"].dump();
  };
  EXPECT_EQ(platforms_of(a_id), R"([{"platformType":"SIGN_IN_WITH_GUEST"}])");
  EXPECT_EQ(platforms_of(b_id), R"([{"platformType":"SIGN_IN_WITH_GUEST"},{"platformType":"SIGN_IN_WITH_GOOGLE"}])");
  // The moved platform now signs in to its new holder.
  const core::Json google{{"platformCredentials", "google-x"}, {"platformType", kGoogle}, {"uuid", "d"}, {"gameId", 7}};
  EXPECT_EQ(SendJson("POST", "/api/v2/auth", google.dump())["result"]["accountId"], b_id);

  const std::string unlink = "/api/v2/auth/platforms?accountId=" + b_id + "&platformType=";
  EXPECT_EQ(SendJson("DELETE", unlink + kGoogle + "&gameId=7", "", b_token)["resultCode"], 0);
  EXPECT_EQ(SendJson("DELETE", unlink + kGoogle + "&gameId=7", "", b_token)["resultCode"], 400);
  EXPECT_EQ(SendJson("DELETE", unlink + kGuest + "&gameId=7", "", b_token)["resultCode"], 402);

  EXPECT_EQ(SendJson("DELETE", "/api/v1/auth/account?accountId=" + b_id, "", b_token)["resultCode"], 0);
  const core::Json reissue{{"useNextSessionId", false}, {"accessToken", b_token}, {"refreshToken", b["refreshToken"]}, {"uuid", "device-b"}};
  EXPECT_EQ(SendJson("POST", "/api/v1/auth/reissue", reissue.dump(), b_token, &status)["resultCode"], 100);
  EXPECT_EQ(status, 401);
  EXPECT_EQ(SendJson("GET", "/api/v1/auth/platforms?accountId=" + b_id + "&gameId=7")["resultCode"], 200);
}

TEST_F(FakeAuthServerTest, AccountRoutesRefuseTheBearerOfAnotherAccount) {
  const core::Json a = Guest("device-a")["result"];
  const core::Json b = Guest("device-b")["result"];
  const std::string a_id = a["accountId"], b_token = b["accessToken"];
  struct Case {
    std::string method;
    std::string path_and_query;
    std::string body;
  };
  const Case cases[] = {
      {"POST", "/api/v2/auth/platforms", Link(a_id, "google-x")},
      {"POST", "/api/v2/auth/platforms/overwrite", Link(a_id, "google-x")},
      {"DELETE", "/api/v2/auth/platforms?accountId=" + a_id + "&platformType=" + std::string(kGuest) + "&gameId=7", ""},
      {"DELETE", "/api/v1/auth/account?accountId=" + a_id, ""},
  };
  for (const auto& c : cases) {
    int status = 0;
    EXPECT_EQ(SendJson(c.method, c.path_and_query, c.body, b_token, &status)["resultCode"], 100) << c.path_and_query;
    EXPECT_EQ(status, 401) << c.path_and_query;
  }
  // Account A is as it was.
  EXPECT_EQ(SendJson("GET", "/api/v1/auth/platforms?accountId=" + a_id + "&gameId=7")["result"].dump(),
            R"([{"platformType":"SIGN_IN_WITH_GUEST"}])");
}

TEST_F(FakeAuthServerTest, RotationRetiresTheUsedRefreshToken) {
  for (const bool rotate : {false, true}) {
    server_.SetRefreshRotation(rotate);
    const core::Json made = Guest("device-1")["result"];
    const core::Json reissue{
        {"useNextSessionId", false}, {"accessToken", made["accessToken"]}, {"refreshToken", made["refreshToken"]}, {"uuid", "device-1"}};
    const std::size_t before = server_.ReissueCount();
    const core::Json first = SendJson("POST", "/api/v1/auth/reissue", reissue.dump(), made["accessToken"]);
    ASSERT_EQ(first["resultCode"], 0) << rotate;
    EXPECT_NE(first["result"]["accessToken"], made["accessToken"]);
    EXPECT_EQ(first["result"]["refreshToken"] != made["refreshToken"], rotate);
    EXPECT_EQ(ReadClaims(first["result"]["idToken"].get<std::string>()).sub, made["accountId"].get<std::string>());
    EXPECT_EQ(SendJson("POST", "/api/v1/auth/reissue", reissue.dump(), made["accessToken"])["resultCode"], rotate ? 100 : 0);
    EXPECT_EQ(server_.ReissueCount() - before, 2u);
  }
}

TEST_F(FakeAuthServerTest, OverridesAnswerRawDropAndFailFirst) {
  struct Case {
    int status;
    std::string body;
  };
  for (const Case& c : {Case{500, ""}, Case{200, "null"}, Case{502, "<html><body>Bad gateway</body></html>"},
                        Case{200, R"({"code":100})"}}) {
    server_.Answer("GET", "/api/v1/auth/uuid", c.status, c.body);
    const auto response = Send("GET", "/api/v1/auth/uuid?gameId=7&uuid=u");
    EXPECT_EQ(response.status, c.status) << c.body;
    EXPECT_EQ(response.body, c.body);
  }
  server_.ClearOverrides("GET", "/api/v1/auth/uuid");
  EXPECT_EQ(Send("GET", "/api/v1/auth/uuid?gameId=7&uuid=u").status, 200);

  server_.DropConnection("POST", "/api/v2/auth");
  const auto dropped = Send("POST", "/api/v2/auth", "{}");
  EXPECT_EQ(dropped.status, 0);
  EXPECT_TRUE(dropped.body.empty());
  server_.ClearAllOverrides();

  server_.FailFirst("POST", "/api/v2/auth", 2);
  const core::Json body{{"platformCredentials", ""}, {"platformType", kGuest}, {"uuid", "u"}, {"gameId", 7}};
  for (int i = 0; i < 2; ++i) {
    const auto failed = Send("POST", "/api/v2/auth", body.dump());
    EXPECT_EQ(failed.status, 401);
    EXPECT_EQ(failed.body, R"({"resultCode":100})");
  }
  EXPECT_EQ(SendJson("POST", "/api/v2/auth", body.dump())["resultCode"], 0);
}

// Waits for requests to reach the hold; the server's thread gets them there.
void AwaitHeld(const FakeAuthServer& server, std::size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  while (server.HeldCount("POST", "/api/v2/auth") < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  ASSERT_EQ(server.HeldCount("POST", "/api/v2/auth"), count);
}

TEST_F(FakeAuthServerTest, HeldRequestsWaitWithoutBlockingOthersUntilReleased) {
  server_.Hold("POST", "/api/v2/auth");
  const core::Json body{{"platformCredentials", ""}, {"platformType", kGuest}, {"uuid", "u"}, {"gameId", 7}};
  auto first = SendAsync("POST", "/api/v2/auth", body.dump());
  auto second = SendAsync("POST", "/api/v2/auth", body.dump());
  AwaitHeld(server_, 2);
  EXPECT_EQ(Send("GET", "/api/v1/auth/uuid?gameId=7&uuid=u").status, 200);
  EXPECT_EQ(first.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

  server_.Release("POST", "/api/v2/auth");
  ASSERT_EQ(first.wait_for(kWait), std::future_status::ready);
  ASSERT_EQ(second.wait_for(kWait), std::future_status::ready);
  const core::Json one = core::ParseJson(first.get().body), two = core::ParseJson(second.get().body);
  EXPECT_EQ(one["result"]["accountId"], two["result"]["accountId"]);
  EXPECT_NE(one["result"]["isNewAccount"], two["result"]["isNewAccount"]);

  server_.Hold("POST", "/api/v2/auth");
  auto stranded = SendAsync("POST", "/api/v2/auth", body.dump());
  AwaitHeld(server_, 1);
  server_.Stop();
  ASSERT_EQ(stranded.wait_for(kWait), std::future_status::ready);
  EXPECT_EQ(stranded.get().status, 0);
}

TEST_F(FakeAuthServerTest, AuthorizationOnAPublicRouteIsAViolation) {
  const core::Json made = Guest("device-1")["result"];
  const std::string token = made["accessToken"];
  int status = 0;
  EXPECT_EQ(SendJson("GET", "/api/v1/auth/uuid?gameId=7&uuid=device-1", "", token, &status)["resultCode"], 1);
  EXPECT_EQ(status, 400);
  SendJson("POST", "/api/v2/auth/platforms", Link(made["accountId"], "google-x"), token);
  const auto violations = server_.Violations();
  ASSERT_EQ(violations.size(), 1u);
  EXPECT_EQ(violations[0].path, "/api/v1/auth/uuid");
  EXPECT_EQ(violations[0].Header("authorization"), "Bearer " + token);
}

}  // namespace
}  // namespace bc::testsupport
