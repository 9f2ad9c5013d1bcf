/*
 * Exercises the agent's account operations against the fixture's fake server: linking, unlinking
 * and listing platforms, deleting the account, clearing the token and listing device accounts.
 * Most tests sign in as guest, override a route's answer, and then compare the result with the
 * agent's token, the stored account id and the number of revokes the fake providers counted. Where
 * a test needs a refusal followed by an acceptance, ClearAllOverrides brings the server's own
 * answers back in between.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "auth/agent/client/routes.h"
#include "tests/auth/agent/agent_test_support.h"

namespace bc::auth::agent_test {
namespace {

const std::string kAddPlatform(Routes::AddPlatform);
const std::string kGetPlatforms(Routes::GetPlatforms);
const std::string kDeleteAccount(Routes::DeleteAccount);

PlatformAuthenticateResult GoogleResult() {
  return PlatformAuthenticateResult(std::string(PlatformTypeConst::SignInWithGoogle), "g-1", R"({"idToken":"x"})");
}

TEST_F(AgentTest, ALinkRefusedForAnotherAccountNamesItAndSignsTheProviderOut) {
  const AuthenticateResult me = SignInAsGuest();
  struct Case {
    int status;  // HTTP 401 also makes the bearer middleware reissue once and resend
    std::optional<LinkPlatformOptions> options;
    int logouts;
  };
  // The body is the same in all three cases, so the duplicate account must be read from it under
  // HTTP 409 and 401 alike. Without options a refused link signs the provider out;
  // LinkPlatformOptions{false} turns that off, hence 0.
  const Case cases[] = {{409, std::nullopt, 1}, {409, LinkPlatformOptions{false}, 0}, {401, std::nullopt, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    fixture.Server().Answer("POST", kAddPlatform, c.status,
                            R"({"resultCode":401,"result":{"code":401,"accountId":"other-account",)"
                            R"("linkedDate":"2024-05-01T10:00:00Z"}})");
    // The counters run on through the loop, so each case checks its own difference: revokes go
    // from 0 to 1, stay at 1, then go from 1 to 2.
    const std::size_t reissuesBefore = fixture.Server().ReissueCount();
    const int revokesBefore = google->RevokeCalls();
    const LinkPlatformResult result = fixture.Await(agent->LinkPlatformAsync(me.AccountId, GoogleResult(), c.options));
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.HasDuplicatedAccountInfo());
    EXPECT_EQ(result.DuplicatedAccountInfo.AccountId, "other-account");
    EXPECT_EQ(result.DuplicatedAccountInfo.LinkedAt,
              core::DateTime::Create(2024, 5, 1, 10, 0, 0, 0, core::DateTimeKind::Utc));
    // In the 401 case the link request goes out twice, yet the provider must be signed out once,
    // for the final refusal.
    EXPECT_EQ(google->RevokeCalls() - revokesBefore, c.logouts);
    EXPECT_EQ(fixture.Server().ReissueCount() - reissuesBefore, c.status == 401 ? 1u : 0u);
    // The signed-in account stays as it was.
    EXPECT_EQ(agent->GetAuthToken().AccountId(), me.AccountId);
    EXPECT_EQ(StoredAccountId(), me.AccountId);
  }
  EXPECT_TRUE(fixture.Logged("failed to link account. try logout for SIGN_IN_WITH_GOOGLE"));
  EXPECT_TRUE(fixture.Logged("SIGN_IN_WITH_GOOGLE logout Success: True"));
}

// Nobody is signed in, so there is no account to fall back on, and an id of blanks counts as none.
// Both calls end with 1002 before a request is made.
TEST_F(AgentTest, LinkedPlatformListWithoutAnAccountAsksNothing) {
  const FetchLinkedPlatformListResult result = fixture.Await(agent->FetchLinkedPlatformList(std::nullopt));
  EXPECT_EQ(result, (FetchLinkedPlatformListResult{false, 1002, PlatformLinkState::Unknown, {}}));
  EXPECT_EQ(fixture.Await(agent->FetchLinkedPlatformList("  ")).ResultCode, 1002);
  EXPECT_TRUE(fixture.Server().Requests().empty());
}

TEST_F(AgentTest, LinkedPlatformListGivesTheLinkStateAndDropsRepeats) {
  const AuthenticateResult me = SignInAsGuest();
  // The fake's own model: a guest account, then Google linked to it.
  FetchLinkedPlatformListResult result = fixture.Await(agent->FetchLinkedPlatformList(std::nullopt));
  EXPECT_EQ(result.LinkState, PlatformLinkState::GuestOnly);
  // An omitted account id is replaced by the signed-in one, as the query that reached the server
  // shows.
  EXPECT_EQ(fixture.Server().RequestsTo("GET", kGetPlatforms).back().Query("accountId"), me.AccountId);
  ASSERT_TRUE(fixture.Await(agent->LinkPlatformAsync(me.AccountId, GoogleResult())).Success);
  result = fixture.Await(agent->FetchLinkedPlatformList(me.AccountId));
  EXPECT_EQ(result.LinkState, PlatformLinkState::ExternalIdProvider);
  EXPECT_EQ(result.LinkedPlatformList.size(), 2u);

  struct Case {
    const char* list;
    PlatformLinkState state;
    // The platform types left after repeats are dropped, in order of first appearance, since the
    // vectors are compared element by element.
    std::vector<std::string> kept;
  };
  // An empty list leaves the state Unknown, guest entries alone give GuestOnly, and a Google entry
  // among them makes it ExternalIdProvider. Guest, Google, guest is cut to guest, Google.
  const Case cases[] = {
      {R"([])", PlatformLinkState::Unknown, {}},
      {R"([{"platformType":"SIGN_IN_WITH_GUEST"}])", PlatformLinkState::GuestOnly, {"SIGN_IN_WITH_GUEST"}},
      {R"([{"platformType":"SIGN_IN_WITH_GUEST"},{"platformType":"SIGN_IN_WITH_GOOGLE"},)"
       R"({"platformType":"SIGN_IN_WITH_GUEST"}])",
       PlatformLinkState::ExternalIdProvider,
       {"SIGN_IN_WITH_GUEST", "SIGN_IN_WITH_GOOGLE"}},
      {R"([{"platformType":"SIGN_IN_WITH_GUEST"},{"platformType":"SIGN_IN_WITH_GUEST"}])", PlatformLinkState::GuestOnly,
       {"SIGN_IN_WITH_GUEST"}},
  };
  for (const Case& c : cases) {
    fixture.Server().Answer("GET", kGetPlatforms, 200, std::string(R"({"resultCode":0,"result":)") + c.list + "}");
    result = fixture.Await(agent->FetchLinkedPlatformList(me.AccountId));
    EXPECT_TRUE(result.Success) << c.list;
    EXPECT_EQ(result.LinkState, c.state) << c.list;
    std::vector<std::string> kept;
    for (const auto& entry : result.LinkedPlatformList) kept.push_back(entry.platformType.value_or(""));
    EXPECT_EQ(kept, c.kept) << c.list;
  }
}

TEST_F(AgentTest, DeleteRefusedKeepsEverythingAcceptedRevokesAllAndClears) {
  const AuthenticateResult me = SignInAsGuest();
  // Without a running session the IsSessionActive check at the end could hold even if the deletion
  // ended nothing.
  fixture.Sessions().StartSession();
  const AuthToken before = agent->GetAuthToken();

  // The HTTP status is a success, but the resultCode in the body decides, and 200 there is a
  // refusal.
  fixture.Server().Answer("DELETE", kDeleteAccount, 200, R"({"resultCode":200})");
  EXPECT_FALSE(fixture.Await(agent->DeleteAccountAsync(me.AccountId)));
  EXPECT_EQ(agent->GetAuthToken(), before);
  EXPECT_EQ(StoredAccountId(), me.AccountId);
  EXPECT_EQ(guest->RevokeCalls() + google->RevokeCalls(), 0);

  fixture.Server().ClearAllOverrides();
  EXPECT_TRUE(fixture.Await(agent->DeleteAccountAsync(me.AccountId)));
  // Deletion revokes both registered providers, although this test signed in with the guest one
  // alone.
  EXPECT_EQ(guest->RevokeCalls(), 1);
  EXPECT_EQ(google->RevokeCalls(), 1);
  EXPECT_EQ(agent->GetAuthToken(), AuthToken{});
  EXPECT_EQ(StoredAccountId(), "");
  EXPECT_FALSE(fixture.Sessions().IsSessionActive());
  // Reads through the storage as well, so a triple left there is caught even when the agent itself
  // reports none.
  EXPECT_EQ(AuthTokenStorage::Create("")->Get(), AuthToken{});
}

TEST_F(AgentTest, ClearAuthTokenEndsOnTheMainThreadAndFromAWorker) {
  SignInAsGuest();
  agent->ClearAuthToken();
  EXPECT_EQ(agent->GetAuthToken(), AuthToken{});
  EXPECT_EQ(StoredAccountId(), "");

  // Signing in again gives the worker's clear a triple and an account id to remove.
  SignInAsGuest();
  std::atomic<bool> cleared{false};
  std::thread worker([&] {
    agent->ClearAuthToken();
    cleared = true;
  });
  // This thread keeps pumping instead of joining at once: a clear that needs main-thread work
  // could not finish while the main thread is blocked in join.
  const bool ended = testsupport::PumpMainThreadUntil([&] { return cleared.load(); });
  // Join comes before the assertion because ASSERT_TRUE leaves the test on failure, and destroying
  // a thread that is still joinable terminates the program.
  worker.join();
  ASSERT_TRUE(ended);
  EXPECT_EQ(StoredAccountId(), "");
  EXPECT_EQ(AuthTokenStorage::Create("")->Get(), AuthToken{});
}

TEST_F(AgentTest, UnlinkSignsTheProviderOutOnlyWhenAccepted) {
  const AuthenticateResult me = SignInAsGuest();
  ASSERT_TRUE(fixture.Await(agent->LinkPlatformAsync(me.AccountId, GoogleResult())).Success);
  fixture.Server().Answer("DELETE", std::string(Routes::DeletePlatform), 200, R"({"resultCode":402})");
  EXPECT_EQ(fixture.Await(agent->UnlinkPlatformAsync("SIGN_IN_WITH_GOOGLE", me.AccountId)),
            (UnlinkPlatformResult{false, 402}));
  // The count is still 0 after an accepted link and a refused unlink, so neither signs the
  // provider out.
  EXPECT_EQ(google->RevokeCalls(), 0);
  fixture.Server().ClearAllOverrides();
  EXPECT_EQ(fixture.Await(agent->UnlinkPlatformAsync("SIGN_IN_WITH_GOOGLE", me.AccountId)),
            (UnlinkPlatformResult{true, 0}));
  EXPECT_EQ(google->RevokeCalls(), 1);
}

// The test agent is registered with guest and Google providers only, so an Apple logout finds
// none: it returns false and leaves an error line as the last one.
TEST_F(AgentTest, LogoutOfAPlatformWithoutProviderIsFalse) {
  EXPECT_FALSE(fixture.Await(agent->LogoutPlatformAsync("SIGN_IN_WITH_APPLE")));
  EXPECT_EQ(fixture.AuthLines("ERROR").back().message, "Failed. Platform Type: SIGN_IN_WITH_APPLE");
}

TEST_F(AgentTest, DeviceAccountsFollowTheServersRows) {
  SignInAsGuest();
  FetchDeviceAccountsResult result = fixture.Await(agent->FetchDeviceAccountsAsync());
  EXPECT_TRUE(result.HasDeviceAccount());
  // An accepted answer without a result is a success with no device account, so callers must check
  // HasDeviceAccount apart from Success.
  fixture.Server().Answer("GET", std::string(Routes::Uuid), 200, R"({"resultCode":0})");
  result = fixture.Await(agent->FetchDeviceAccountsAsync());
  EXPECT_TRUE(result.Success);
  EXPECT_FALSE(result.HasDeviceAccount());
}

}  // namespace
}  // namespace bc::auth::agent_test
