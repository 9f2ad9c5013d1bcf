#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "auth/agent/auth_token_storage.h"
#include "auth/agent/client/auth_client.h"
#include "auth/agent/client/middleware/auth_token_middleware.h"
#include "auth/agent/client/routes.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/core/json.h"
#include "support/device_id/velmora_uuid.h"
#include "testsupport/auth_fixture.h"
#include "testsupport/http_test_server.h"

namespace bc::auth {
namespace {

using testsupport::AuthServerRequest;

const std::string kPost = "POST";
const std::string kAddPlatform(Routes::AddPlatform);
const std::string kReissue(Routes::Reissue);
constexpr auto kInvalid = R"({"resultCode":100})";

std::string Bearer(const std::optional<std::string>& token) { return "Bearer " + token.value_or(""); }

// A signed-in player whose authorised calls go through a real auth client to
// the loopback auth server.
struct SignedIn {
  testsupport::AuthFixture fx;
  std::shared_ptr<AuthTokenStorage> storage = AuthTokenStorage::Create("");
  AuthClient client;
  AuthToken signedIn;

  SignedIn() {
    AuthenticateInputDto input;
    input.platformCredentials = "";
    input.platformType = "SIGN_IN_WITH_GUEST";
    input.uuid = "device-1";
    const auto answer = fx.Await(client.AuthenticateAsync(input));
    EXPECT_EQ(answer.resultCode, 0);
    if (answer.result) {
      signedIn = AuthToken{answer.result->accessToken, answer.result->refreshToken, answer.result->idToken};
    }
    fx.Await(storage->SaveAsync(signedIn));
  }

  async::Task<AddPlatformOutputDto> StartLink(int n = 0) {
    AddPlatformInputDto input;
    input.accountId = signedIn.AccountId();
    input.newPlatformCredentials = "credentials-" + std::to_string(n);
    input.newPlatformType = "SIGN_IN_WITH_GOOGLE_" + std::to_string(n);
    return client.AddPlatformAsync(input);
  }
  AddPlatformOutputDto Link() { return fx.Await(StartLink()); }

  std::vector<AuthServerRequest> Links() { return fx.Server().RequestsTo(kPost, kAddPlatform); }
  std::vector<AuthServerRequest> Reissues() { return fx.Server().RequestsTo(kPost, kReissue); }
};

TEST(AuthTokenMiddlewareTest, InvalidTokenAnswerReissuesOnceAndResendsWithTheNewBearer) {
  struct Case {
    int status;
    std::string body;
  };
  for (const Case& c : {Case{401, kInvalid}, Case{200, R"({"code":100})"}, Case{200, kInvalid}}) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    SignedIn player;
    player.fx.Server().FailFirst(kPost, kAddPlatform, 1, c.status, c.body);

    EXPECT_EQ(player.Link().resultCode, 0);  // the resent request's answer

    const AuthToken reissued = player.storage->Get();
    ASSERT_TRUE(reissued.CanReissue());
    EXPECT_NE(reissued, player.signedIn);
    ASSERT_EQ(player.Reissues().size(), 1u);
    const auto reissue = core::ParseJson(player.Reissues()[0].body);
    EXPECT_EQ(reissue.value("refreshToken", ""), player.signedIn.refreshToken);
    EXPECT_EQ(reissue.value("accessToken", ""), player.signedIn.accessToken);
    EXPECT_EQ(reissue.value("uuid", ""), support::VelmoraUUID::GetUniqueId());
    EXPECT_EQ(reissue.value("useNextSessionId", true), false);

    const auto links = player.Links();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].Header("Authorization"), Bearer(player.signedIn.accessToken));
    EXPECT_EQ(links[1].Header("Authorization"), Bearer(reissued.accessToken));
    // The resend replaces the bearer, never adds a second one.
    EXPECT_EQ(links[0].HeaderCount("Authorization"), 1u);
    EXPECT_EQ(links[1].HeaderCount("Authorization"), 1u);
    EXPECT_EQ(links[0].body, links[1].body);
    EXPECT_TRUE(player.fx.Logged(
        "AuthTokenMiddleware::Detected invalid token. Attempting to reissue token and retry the request once."));
  }
}

TEST(AuthTokenMiddlewareTest, InvalidTokenAnswerReturnedAsItCameWhenNoRetryIsPossible) {
  struct Case {
    std::string name;
    std::function<void(SignedIn&)> arrange;
    std::size_t reissues;
    std::size_t links;
    bool keepsSignedInTriple;
  };
  const Case cases[] = {
      {"no refresh token",
       [](SignedIn& p) {
         p.fx.Await(p.storage->SaveAsync(AuthToken{p.signedIn.accessToken, std::nullopt, p.signedIn.idToken}));
         p.fx.Server().FailFirst(kPost, kAddPlatform, 1);
       },
       0, 1, false},
      {"reissue refused",
       [](SignedIn& p) {
         p.fx.Server().FailFirst(kPost, kAddPlatform, 1);
         p.fx.Server().Answer(kPost, kReissue, 200, R"({"resultCode":100})");
       },
       1, 1, true},
      {"reissue success without tokens",
       [](SignedIn& p) {
         p.fx.Server().FailFirst(kPost, kAddPlatform, 1);
         p.fx.Server().Answer(kPost, kReissue, 200, R"({"resultCode":0})");
       },
       1, 1, true},
      {"reissue success without a refresh token",
       [](SignedIn& p) {
         p.fx.Server().FailFirst(kPost, kAddPlatform, 1);
         p.fx.Server().Answer(kPost, kReissue, 200, R"({"resultCode":0,"result":{"accessToken":"access-2"}})");
       },
       1, 1, true},
      {"second answer invalid too", [](SignedIn& p) { p.fx.Server().FailFirst(kPost, kAddPlatform, 2); }, 1, 2,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignedIn player;
    testsupport::AuthFixture::EnableAuthVerbose();
    c.arrange(player);
    const AuthToken before = player.storage->Get();

    EXPECT_EQ(player.Link().resultCode, 100);

    EXPECT_EQ(player.Reissues().size(), c.reissues);
    EXPECT_EQ(player.Links().size(), c.links);
    if (c.keepsSignedInTriple) {
      EXPECT_EQ(player.storage->Get(), before);
    }
    EXPECT_EQ(player.fx.Logged("AuthTokenMiddleware::Could not reissue token. retrying skipped"), c.reissues == 0);
  }
}

TEST(AuthTokenMiddlewareTest, InvalidTokenAnswerToTheReissueItselfIsNotRetried) {
  SignedIn player;
  player.fx.Server().FailFirst(kPost, kReissue, 1);
  ReissueInputDto input;
  input.accessToken = player.signedIn.accessToken;
  input.refreshToken = player.signedIn.refreshToken;

  EXPECT_EQ(player.fx.Await(player.client.ReissueAsync(input)).resultCode, 100);
  EXPECT_EQ(player.Reissues().size(), 1u);
  EXPECT_EQ(player.storage->Get(), player.signedIn);
}

TEST(AuthTokenMiddlewareTest, BearerCarriesTheTokenOfTheChosenType) {
  testsupport::AuthFixture fx;
  testsupport::HttpTestServer server;
  server.OnJson("GET", "/whoami", 200, R"({"resultCode":0})");
  const AuthToken stored{"access-1", "refresh-1", "id-1"};
  auto storage = AuthTokenStorage::Create("");
  fx.Await(storage->SaveAsync(stored));

  struct Case {
    ValidationTokenType type;
    std::string header;
  };
  for (const Case& c : {Case{ValidationTokenType::AccessToken, "Bearer access-1"},
                        Case{ValidationTokenType::IdToken, "Bearer id-1"}}) {
    support::http::VelmoraWebRequestBuilder builder;
    builder.UseBaseAddress(server.BaseAddress());
    UseAuthToken(builder, c.type);
    EXPECT_EQ(fx.Await(builder.Build().GetAsync("/whoami")).StatusCode, 200);
    EXPECT_EQ(server.Requests().back().headers.Get("Authorization"), c.header);
  }
}

TEST(AuthTokenMiddlewareTest, ConcurrentInvalidTokenAnswersShareOneReissue) {
  SignedIn player;
  auto& server = player.fx.Server();
  // With rotation a second reissue from the same refresh token is refused:
  // only requests that reuse the first reissue's triple can succeed.
  server.SetRefreshRotation(true);
  constexpr int kRequests = 8;
  server.FailFirst(kPost, kAddPlatform, kRequests);
  // The reissue waits until every request has had its invalid-token answer.
  server.Hold(kPost, kReissue);

  std::vector<async::Task<AddPlatformOutputDto>> links;
  for (int i = 0; i < kRequests; ++i) links.push_back(player.StartLink(i));
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] {
    return player.Links().size() == kRequests && server.HeldCount(kPost, kReissue) == 1;
  }));
  server.Release(kPost, kReissue);

  for (const auto& link : links) EXPECT_EQ(player.fx.Await(link).resultCode, 0);
  EXPECT_EQ(player.Reissues().size(), 1u);
  const auto sent = player.Links();
  ASSERT_EQ(sent.size(), 2u * kRequests);
  for (int i = kRequests; i < 2 * kRequests; ++i) {
    EXPECT_EQ(sent[i].Header("Authorization"), Bearer(player.storage->Get().accessToken));
  }
}

TEST(AuthTokenMiddlewareTest, ARequestCancelledWhileQueuedForTheReissueEnds) {
  SignedIn player;
  auto& server = player.fx.Server();
  server.FailFirst(kPost, kAddPlatform, 2);
  server.Hold(kPost, kReissue);
  auto reissuing = player.StartLink(1);
  async::CancellationTokenSource cancel;
  AddPlatformInputDto input;
  input.accountId = player.signedIn.AccountId();
  input.newPlatformCredentials = "credentials-2";
  input.newPlatformType = "SIGN_IN_WITH_GOOGLE_2";
  auto queued = player.client.AddPlatformAsync(input, cancel.Token());
  ASSERT_TRUE(testsupport::PumpMainThreadUntil(
      [&] { return player.Links().size() == 2 && server.HeldCount(kPost, kReissue) == 1; }));

  cancel.Cancel();
  // Ends while the other request's reissue is still held.
  EXPECT_EQ(player.fx.Await(queued).resultCode, -1);
  EXPECT_EQ(server.HeldCount(kPost, kReissue), 1u);
  const auto errors = player.fx.AuthLines("ERROR");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].member, "AddPlatformAsync");

  server.Release(kPost, kReissue);
  EXPECT_EQ(player.fx.Await(reissuing).resultCode, 0);
  EXPECT_EQ(player.Reissues().size(), 1u);
  EXPECT_EQ(player.Links().size(), 3u);
}

TEST(AuthTokenMiddlewareTest, TripleReplacedDuringTheReissueWinsOverItsAnswer) {
  struct Case {
    std::string name;
    std::function<AuthToken(SignedIn&)> meanwhile;  // returns what must stay stored
  };
  const Case cases[] = {
      {"logout",
       [](SignedIn& p) {
         p.fx.Await(p.storage->ClearAsync());
         return AuthToken{};
       }},
      {"another sign-in",
       [](SignedIn& p) {
         const AuthToken other{"access-other", "refresh-other", "id-other"};
         p.fx.Await(p.storage->SaveAsync(other));
         return other;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignedIn player;
    auto& server = player.fx.Server();
    server.FailFirst(kPost, kAddPlatform, 1);
    server.Hold(kPost, kReissue);
    auto link = player.StartLink();
    ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return server.HeldCount(kPost, kReissue) == 1; }));

    const AuthToken expected = c.meanwhile(player);
    server.Release(kPost, kReissue);

    EXPECT_EQ(player.fx.Await(link).resultCode, 100);  // the first answer
    EXPECT_EQ(player.Reissues().size(), 1u);
    EXPECT_EQ(player.Links().size(), 1u);
    EXPECT_EQ(player.storage->Get(), expected);
    // The stored entry agrees with memory: a rebuilt storage reads the same.
    EXPECT_EQ(AuthTokenStorage::Create("")->Get(), expected);
  }
}

}  // namespace
}  // namespace bc::auth
