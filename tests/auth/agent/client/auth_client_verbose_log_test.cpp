#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "auth/agent/auth_token_storage.h"
#include "auth/agent/client/auth_client.h"
#include "testsupport/auth_fixture.h"

namespace bc::auth {
namespace {

// With the auth logger at Verbose every request and answer of the client is
// written out; none of the tokens or credentials that travel may be.
TEST(AuthClientVerboseLog, EveryRouteIsLoggedWithoutATokenOrCredential) {
  testsupport::AuthFixture fixture;
  testsupport::AuthFixture::EnableAuthVerbose();
  AuthClient client;
  std::vector<std::string> secrets = {"sign-in-credential-7f3a", "link-credential-91c2", "overwrite-credential-4d8e"};

  const auto signedIn = fixture.Await(client.AuthenticateAsync({secrets[0], "SIGN_IN_WITH_GOOGLE", "device-1", 1}));
  ASSERT_TRUE(signedIn.Success() && signedIn.result);
  const auto& payload = *signedIn.result;
  const std::string account = payload.accountId.value_or("");
  const AuthToken first{payload.accessToken, payload.refreshToken, payload.idToken};
  fixture.Await(AuthTokenStorage::LastCreatedInstance()->SaveAsync(first));

  fixture.Await(client.GetAccountsByUuidAsync({"device-1", 1}));
  fixture.Await(client.GetPlatformsAsync({account, 1}));
  fixture.Await(client.AddPlatformAsync({account, secrets[1], "SIGN_IN_WITH_APPLE", 1}));
  fixture.Await(client.OverwritePlatformAsync({account, secrets[2], "SIGN_IN_WITH_APPLE", 1}));
  fixture.Await(client.DeletePlatformAsync({account, "SIGN_IN_WITH_APPLE", 1}));
  const auto reissued = fixture.Await(client.ReissueAsync({false, first.accessToken, first.refreshToken, "device-1"}));
  ASSERT_TRUE(reissued.Success() && reissued.result);
  fixture.Await(AuthTokenStorage::LastCreatedInstance()->SaveAsync(*reissued.result));
  fixture.Await(client.DeleteAccountAsync(account));

  for (const auto& token : {first, *reissued.result}) {
    for (const auto& text : {token.accessToken, token.refreshToken, token.idToken}) {
      ASSERT_TRUE(text && !text->empty());
      secrets.push_back(*text);
    }
  }
  const auto lines = fixture.AuthLines();
  std::size_t traffic = 0;
  bool maskedBearer = false;
  for (const auto& line : lines) {
    if (line.level == "VERBOSE" && (line.message.starts_with("--> ") || line.message.starts_with("<-- "))) ++traffic;
    if (line.message.find("Authorization: ***") != std::string::npos) maskedBearer = true;
  }
  // Every captured line, whichever package's logger wrote it.
  for (const auto& entry : fixture.Capture().Entries()) {
    for (const auto& secret : secrets) {
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << "a secret in: " << entry.message;
    }
  }
  // A request and an answer for each of the eight calls, the bearer shown masked.
  EXPECT_GE(traffic, 16u);
  EXPECT_TRUE(maskedBearer);
}

// An answer cut short inside a token cannot be masked member by member:
// neither the Verbose capture nor the Error line may quote it.
TEST(AuthClientVerboseLog, ABrokenAnswerIsNotQuotedInAnyLine) {
  testsupport::AuthFixture fixture;
  testsupport::AuthFixture::EnableAuthVerbose();
  const std::string secret = "eyJhbGciOiJub25lIn0.cut-short-token-5e1b";
  const std::string start = R"({"resultCode":0,"result":{"accessToken":")" + secret;
  AuthClient client;
  // The reissue answer is read by the client only; the link answer also by the
  // bearer middleware's invalid-token test, which logs through the HTTP package.
  const std::vector<std::pair<std::string, std::function<int()>>> routes = {
      {"/api/v1/auth/reissue",
       [&] { return fixture.Await(client.ReissueAsync({false, "a", "r", "device-1"})).resultCode; }},
      {"/api/v2/auth/platforms",
       [&] { return fixture.Await(client.AddPlatformAsync({"acc", "{}", "SIGN_IN_WITH_APPLE", 1})).resultCode; }},
  };
  for (const auto& [path, call] : routes) {
    for (const std::string& body : {start, start + "\x01\"}}"}) {
      SCOPED_TRACE(path);
      fixture.Capture().Clear();
      fixture.Server().Answer("POST", path, 200, body);
      EXPECT_EQ(call(), -1);
      EXPECT_EQ(fixture.AuthLines("ERROR").size(), 1u);
      const auto entries = fixture.Capture().Entries();
      EXPECT_FALSE(entries.empty());
      for (const auto& entry : entries) {
        EXPECT_EQ(entry.message.find("cut-short-token"), std::string::npos) << entry.message;
      }
    }
  }
}

}  // namespace
}  // namespace bc::auth
