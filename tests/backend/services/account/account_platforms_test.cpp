// Linking, transfer, unlinking, sign-outs, the linked-platform list and the
// device's accounts, through the manager over the real auth agent and the
// loopback auth and backend fakes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "auth/agent/client/routes.h"
#include "auth/session/auth_session_storage_interface.h"
#include "platform/core/errors.h"
#include "tests/backend/services/account/account_platforms_fixture.h"

namespace bc::backend::account_test {
namespace {

using auth::PlatformAuthenticateResult;
using Lines = std::vector<LogLine>;

const std::string kGoogle(auth::PlatformTypeConst::SignInWithGoogle);
const std::string kAddPlatform(auth::Routes::AddPlatform);
const std::string kOverwritePlatform(auth::Routes::OverwritePlatform);
const std::string kDeletePlatform(auth::Routes::DeletePlatform);
const std::string kGetPlatforms(auth::Routes::GetPlatforms);
const std::string kUuid(auth::Routes::Uuid);
// The server's code or the exception's text follows this prefix, as in the prefix plus 500. Lines
// are compared whole, so the wording has to stay exactly as it is logged.
constexpr const char* kListFailure = "Failed to FailedGetOrFetchLinkedPlatformList, ";

core::Json BodyOf(const testsupport::AuthServerRequest& request) { return core::Json::parse(request.body); }

// Returns the elements added after a count was taken: with three lines now and a count of two,
// just the third. The count must not exceed the current size; an equal count gives an empty
// vector.
template <typename T>
std::vector<T> Since(const std::vector<T>& all, std::size_t from) {
  return std::vector<T>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
}

// The Google identity first signs in to an account of its own, then a guest tries to link the same
// identity. Both link attempts are refused, and the transfer afterwards uses the platform result
// handed back by the second refusal.
TEST_F(AccountPlatformsTest, APlatformHeldByAnotherAccountIsNamedAndItsPlatformResultTakesItOver) {
  const PlatformAuthenticateResult googleSignIn(kGoogle, "g-1", "g-cred");
  const std::string holder = SignIn(googleSignIn).AccountId;
  // Read before the clock moves on three minutes, so the expected link time differs from the time
  // of the refusal. A result that reported the current time would fail the comparison below.
  const core::DateTime linkedAt = fixture.UtcNow();
  fixture.Clock().Advance(std::chrono::minutes(3));
  const std::string me = SignInAsGuest().AccountId;
  // With one account on both sides there would be no duplicate to report.
  ASSERT_NE(me, holder);
  // The link takes its credentials from the provider, so the provider is scripted to return the
  // identity the holder signed in with.
  google->SetResult(googleSignIn);

  struct Case {
    const char* form;
    std::function<async::Task<LinkPlatformResult>()> link;
    int signOuts;  // the agent signs the provider out again on a refused link unless told not to
  };
  const std::vector<Case> cases{
      {"default options", [&] { return manager->LinkPlatformAsync(PlatformType::Google); }, 1},
      {"no sign-out on failure",
       [&] { return manager->LinkPlatformAsync(PlatformType::Google, auth::LinkPlatformOptions{false}); }, 0},
  };
  // Declared outside the loop because the transfer below needs the result of the last case.
  LinkPlatformResult refused;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    // The call count keeps growing across the cases, so each case checks the difference: one for
    // the default options, then zero.
    const int revokesBefore = google->RevokeCalls();
    refused = Await(c.link());
    EXPECT_FALSE(refused.Success());
    EXPECT_EQ(refused.ResultCode, NimbrelErrorCode::DuplicatePlatform);
    EXPECT_EQ(refused.DuplicatedAccountInfo, (auth::DuplicatedAccountInfo{holder, linkedAt}));
    // A refused link still hands back the platform sign-in, which is what lets the caller transfer
    // without asking the player again.
    EXPECT_EQ(refused.AuthenticatePlatformResult, (AuthenticatePlatformResult{kGoogle, "g-1", "g-cred", ""}));
    EXPECT_EQ(google->RevokeCalls() - revokesBefore, c.signOuts);
    // The server keeps the requests of earlier cases, so the last one is this case's own.
    const auto link = fixture.Server().RequestsTo("POST", kAddPlatform).back();
    EXPECT_EQ(BodyOf(link)["accountId"], me);
    EXPECT_EQ(BodyOf(link)["newPlatformCredentials"], "g-cred");
  }

  const TransferPlatformResult transferred = Await(manager->TransferPlatformAsync(refused.AuthenticatePlatformResult));
  EXPECT_TRUE(transferred.Success());
  const auto overwrite = fixture.Server().RequestsTo("POST", kOverwritePlatform);
  ASSERT_EQ(overwrite.size(), 1u);
  EXPECT_EQ(BodyOf(overwrite[0])["accountId"], me);
  EXPECT_EQ(BodyOf(overwrite[0])["newPlatformType"], kGoogle);
  EXPECT_EQ(BodyOf(overwrite[0])["newPlatformCredentials"], "g-cred");
  // The platform now signs in to this account, and the list shows it here.
  const auto list = Await(manager->GetOrFetchLinkedPlatformListAsync());
  EXPECT_EQ(list.linkedPlatformTypeList, (std::vector<PlatformType>{PlatformType::Guest, PlatformType::Google}));
  // The identity that gave the holder's account at the start of the test now gives the guest's.
  EXPECT_EQ(SignIn(googleSignIn).AccountId, me);
  EXPECT_EQ(ManagerLines(), Lines{});
  EXPECT_EQ(AmbientLines(), Lines{});
}

// The order of the cases matters: the first two must leave Google unlinked, so that the third can
// link it and the list after the loop shows it once.
TEST_F(AccountPlatformsTest, ALinkEndsByTheProviderAndTheServersAnswer) {
  const std::string me = SignInAsGuest().AccountId;
  struct Case {
    const char* name;
    PlatformAuthenticateResult signIn;
    // When set, it is sent with HTTP status 200, so a refusal is told by the resultCode in the
    // body and not by the transport.
    std::optional<std::string> serverAnswer;  // the link route's body; none: the fake's own model
    NimbrelErrorCode code;
    // Zero means the link ended at the provider, before the auth server was asked.
    std::size_t linkRequests;
    // Filled in for the successful link. The plain 404 refusal hands back nothing, unlike the
    // duplicate refusal in the test above.
    AuthenticatePlatformResult handedBack;
  };
  const std::vector<Case> cases{
      {"the player cancels the platform sign-in", PlatformAuthenticateResult(kGoogle, "canceled"), std::nullopt,
       NimbrelErrorCode::FailedAuthenticatePlatform, 0, {}},
      {"the server refuses for another reason", PlatformAuthenticateResult(kGoogle, "g-2", "cred-2"),
       R"({"resultCode":404})", NimbrelErrorCode::FailedLinkPlatform, 1, {}},
      {"the server links it", PlatformAuthenticateResult(kGoogle, "g-2", "cred-2"), std::nullopt,
       NimbrelErrorCode::Success, 1, {kGoogle, "g-2", "cred-2", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the 404 set up for the second case would also answer the third, which expects
    // the fake's own model to link the platform.
    fixture.Server().ClearAllOverrides();
    if (c.serverAnswer) fixture.Server().Answer("POST", kAddPlatform, 200, *c.serverAnswer);
    google->SetResult(c.signIn);
    // Requests add up over the cases, so the count is taken before the link and subtracted after
    // it.
    const std::size_t before = RequestsTo("POST", kAddPlatform);
    const LinkPlatformResult result = Await(manager->LinkPlatformAsync(PlatformType::Google));
    EXPECT_EQ(result.ResultCode, c.code);
    EXPECT_EQ(result.AuthenticatePlatformResult, c.handedBack);
    EXPECT_EQ(result.DuplicatedAccountInfo, auth::DuplicatedAccountInfo{});
    EXPECT_EQ(RequestsTo("POST", kAddPlatform) - before, c.linkRequests);
  }
  fixture.Server().ClearAllOverrides();
  EXPECT_EQ(Await(manager->GetOrFetchLinkedPlatformListAsync()).linkedPlatformTypeList,
            (std::vector<PlatformType>{PlatformType::Guest, PlatformType::Google}));
  // Linking adds a platform to the guest's account and does not switch to another account.
  EXPECT_EQ(manager->AccountId(), me);
}

TEST_F(AccountPlatformsTest, ARefusedTransferIs15WithAnAmbientErrorLine) {
  SignInAsGuest();
  // The HTTP exchange succeeds and the body carries the refusal, so this exercises the result code
  // and not a transport error.
  fixture.Server().Answer("POST", kOverwritePlatform, 200, R"({"resultCode":404})");
  // The platform result is written by hand: a transfer can be asked for without a refused link
  // before it.
  const auto result = Await(manager->TransferPlatformAsync({kGoogle, "g-1", "g-cred", ""}));
  EXPECT_EQ(result.ResultCode, NimbrelErrorCode::FailedTransferPlatform);
  // The line lands in the scope around the test body; the host's logger, checked next, gets
  // nothing.
  EXPECT_EQ(AmbientLines(), Lines{Error("Failed to TransferPlatformAsync")});
  EXPECT_EQ(ManagerLines(), Lines{});
}

TEST_F(AccountPlatformsTest, UnlinkAnswersTheAgentsFlagAndLogsARefusalAmbiently) {
  const std::string me = SignInAsGuest().AccountId;
  google->SetResult(PlatformAuthenticateResult(kGoogle, "g-1", "g-cred"));
  // Fatal, since the unlink below would otherwise be refused for want of a link.
  ASSERT_TRUE(Await(manager->LinkPlatformAsync(PlatformType::Google)).Success());

  EXPECT_TRUE(Await(manager->UnlinkPlatformAsync(PlatformType::Google)));
  const auto unlink = fixture.Server().RequestsTo("DELETE", kDeletePlatform).back();
  EXPECT_EQ(unlink.Query("accountId"), me);
  EXPECT_EQ(unlink.Query("platformType"), kGoogle);
  // The count covers the link and the unlink together, so the successful link made no sign-out and
  // the unlink made one.
  EXPECT_EQ(google->RevokeCalls(), 1);
  EXPECT_EQ(AmbientLines(), Lines{});

  // Google is no longer linked, and the guest is the account's last platform.
  for (const PlatformType platform : {PlatformType::Google, PlatformType::Guest}) {
    SCOPED_TRACE(core::EnumToString(platform));
    // The second refusal is compared by itself, without the line the first one left behind.
    const std::size_t before = AmbientLines().size();
    // A refusal comes back as false through a task that completes normally, with an error line
    // beside it.
    EXPECT_FALSE(Await(manager->UnlinkPlatformAsync(platform)));
    EXPECT_EQ(Since(AmbientLines(), before), Lines{Error("Failed to UnlinkPlatformAsync")});
  }
  EXPECT_EQ(ManagerLines(), Lines{});
}

TEST_F(AccountPlatformsTest, SigningOutOfOnePlatform) {
  SignInAsGuest();
  // The guest sign-in has already made requests. The comparison at the end of the test shows that
  // signing out of a platform adds none, so it stays between the manager and the provider.
  const std::size_t requestsBefore = fixture.Server().Requests().size();
  struct Case {
    PlatformType platform;
    // What the Google provider is scripted to answer. The guest row does not reach that provider,
    // as its expected count of zero shows.
    bool revokeAnswer;
    // The value of LogoutPlatformAsync: in the Google rows it follows the provider's answer, and
    // for a guest it is false.
    bool answer;
    int googleRevokes;
    Lines managerLines;
  };
  const std::vector<Case> cases{
      // A guest has no sign-in to end: nothing is asked of anyone.
      {PlatformType::Guest, true, false, 0, {Info("게스트에서는 로그아웃이 되지 않습니다. ")}},
      {PlatformType::Google, true, true, 1, {}},
      {PlatformType::Google, false, false, 1, {Error("Failed to Platform Log out")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(core::EnumToString(c.platform) + (c.revokeAnswer ? " signs out" : " refuses"));
    google->SetRevokeAnswer(c.revokeAnswer);
    const int googleBefore = google->RevokeCalls();
    // Taken per case, so that the guest's info line from the first case is not counted again in
    // the third.
    const std::size_t linesBefore = ManagerLines().size();
    EXPECT_EQ(Await(manager->LogoutPlatformAsync(c.platform)), c.answer);
    EXPECT_EQ(google->RevokeCalls() - googleBefore, c.googleRevokes);
    EXPECT_EQ(Since(ManagerLines(), linesBefore), c.managerLines);
  }
  EXPECT_EQ(apple->RevokeCalls(), 0);
  EXPECT_EQ(fixture.Server().Requests().size(), requestsBefore);
  EXPECT_EQ(AmbientLines(), Lines{});
}

TEST_F(AccountPlatformsTest, SigningOutOfAPlatformWithoutATextFailsThroughTheTask) {
  async::Task<bool> loggingOut;
  // The value 99 matches no platform text. The call itself must not throw; the error has to travel
  // in the returned task, so that a caller who awaits later still receives it.
  ASSERT_NO_THROW(loggingOut = manager->LogoutPlatformAsync(static_cast<PlatformType>(99)));
  // Checked without Await: the task is already complete when the call returns, so reading its
  // result below needs no pumping of the main thread.
  ASSERT_TRUE(loggingOut.IsCompleted());
  EXPECT_TRUE(loggingOut.IsFaulted());
  // Reading the result of a faulted task throws the stored error.
  EXPECT_THROW(loggingOut.Result(), core::Exception);
  EXPECT_EQ(google->RevokeCalls() + apple->RevokeCalls(), 0);
}

TEST_F(AccountPlatformsTest, LogoutWithoutStoredTokensIsFalseAndLeavesTheConnection) {
  SignInAsGuest();
  OpenAndLogIn();
  // The tokens go while the client is still logged in, so the logout finds no login history but
  // does have a live connection it could close.
  fixture.Await(agent->ClearAuthTokenAsync());
  ASSERT_FALSE(manager->HasLoginHistory());

  EXPECT_FALSE(Await(manager->LogoutAsync()));
  EXPECT_EQ(AmbientLines(), Lines{Error("로그인 이후에 사용가능합니다. Account Context가 Clear 되지 않았습니다.")});
  EXPECT_EQ(ManagerLines(), Lines{});
  EXPECT_TRUE(client->IsConnected());
  EXPECT_EQ(google->RevokeCalls() + apple->RevokeCalls(), 0);
  // The backend has seen no close from the client, which confirms from the other end that the
  // connection was left up.
  EXPECT_FALSE(backend.LastClientClose().has_value());
}

TEST_F(AccountPlatformsTest, LogoutSignsOutEverywhereClearsTheTokensAndClosesTheConnection) {
  const std::string me = SignInAsGuest().AccountId;
  // Started before OpenAndLogIn, which puts the session id into the login context, and so that the
  // inactive session checked below is a change made by the logout.
  fixture.Sessions().StartSession();
  OpenAndLogIn();
  // A platform that fails to sign out does not hold the logout up.
  google->SetRevokeAnswer(false);

  EXPECT_TRUE(Await(manager->LogoutAsync()));
  EXPECT_EQ(google->RevokeCalls(), 1);
  // The player signed in as a guest and never used Apple, yet its provider is asked too: logout
  // goes to the registered external providers whether linked or not.
  EXPECT_EQ(apple->RevokeCalls(), 1);
  EXPECT_FALSE(manager->HasLoginHistory());
  EXPECT_EQ(manager->AccountId(), "");
  EXPECT_EQ(agent->GetAuthToken(), auth::AuthToken{});
  std::string stored;
  // If an account id is still stored, the failure message prints it.
  EXPECT_FALSE(fixture.Sessions().TryGet(auth::DataKeyConst::AccountId, stored)) << stored;
  EXPECT_FALSE(fixture.Sessions().IsSessionActive());
  EXPECT_FALSE(client->IsConnected());
  // The client's own state is settled once the logout completes, but the close arrives at the
  // backend on its own time, so this side has to wait for it.
  EXPECT_TRUE(backend.WaitUntil([&] { return backend.LastClientClose().has_value(); }));
  EXPECT_EQ(AmbientLines(), Lines{});
  EXPECT_EQ(ManagerLines(), Lines{});

  // The manager stays usable: a new sign-in finds the same guest account.
  EXPECT_EQ(SignInAsGuest().AccountId, me);
  EXPECT_TRUE(manager->HasLoginHistory());
}

TEST_F(AccountPlatformsTest, TheLinkedPlatformListNeedsALoginAndAsksNothingWithout) {
  const auto result = Await(manager->GetOrFetchLinkedPlatformListAsync());
  EXPECT_EQ(result.ResultCode, NimbrelErrorCode::NeedAuthentication);
  EXPECT_TRUE(result.linkedPlatformTypeList.empty());
  // The refusal is decided from the missing login alone, before the auth server is contacted.
  EXPECT_TRUE(fixture.Server().Requests().empty());
}

TEST_F(AccountPlatformsTest, TheLinkedPlatformListMapsTheServersTextsInItsOrder) {
  const std::string me = SignInAsGuest().AccountId;
  // This first fetch is answered by the fake's own model; the cases below replace that answer with
  // scripted bodies.
  auto result = Await(manager->GetOrFetchLinkedPlatformListAsync());
  EXPECT_TRUE(result.Success());
  EXPECT_EQ(result.linkedPlatformTypeList, std::vector<PlatformType>{PlatformType::Guest});
  EXPECT_EQ(result.LinkState, auth::PlatformLinkState::GuestOnly);
  EXPECT_EQ(fixture.Server().RequestsTo("GET", kGetPlatforms).back().Query("accountId"), me);

  struct Case {
    const char* answer;
    NimbrelErrorCode code;
    std::vector<PlatformType> list;
    auth::PlatformLinkState state;
    Lines lines;
  };
  // The texts match whatever their letter case, and the result keeps the server's order: Google,
  // Guest, Apple in the first row. An empty list is a success with an unknown link state. The
  // failing rows expect an empty list even where the first entry is valid, so no partial list is
  // returned. The error quotes the text in upper case as it was looked up, and an entry without a
  // platformType is looked up as empty text.
  const std::vector<Case> cases{
      {R"({"resultCode":0,"result":[{"platformType":"sign_in_with_google"},{"platformType":"SIGN_IN_WITH_GUEST"},)"
       R"({"platformType":"Sign_In_With_Apple"}]})",
       NimbrelErrorCode::Success,
       {PlatformType::Google, PlatformType::Guest, PlatformType::Apple},
       auth::PlatformLinkState::ExternalIdProvider,
       {}},
      {R"({"resultCode":0,"result":[]})", NimbrelErrorCode::Success, {}, auth::PlatformLinkState::Unknown, {}},
      {R"({"resultCode":500})",
       NimbrelErrorCode::FailedGetOrFetchLinkedPlatformList,
       {},
       auth::PlatformLinkState::Unknown,
       {Error(std::string(kListFailure) + "500")}},
      // A platform this client does not know fails the list alone, not the caller's task.
      {R"({"resultCode":0,"result":[{"platformType":"SIGN_IN_WITH_GUEST"},{"platformType":"sign_in_with_myspace"}]})",
       NimbrelErrorCode::FailedGetOrFetchLinkedPlatformList,
       {},
       auth::PlatformLinkState::Unknown,
       {Error(std::string(kListFailure) + "No enum member 'SIGN_IN_WITH_MYSPACE' in PlatformType")}},
      {R"({"resultCode":0,"result":[{"platformType":"SIGN_IN_WITH_GOOGLE"},{}]})",
       NimbrelErrorCode::FailedGetOrFetchLinkedPlatformList,
       {},
       auth::PlatformLinkState::Unknown,
       {Error(std::string(kListFailure) + "No enum member '' in PlatformType")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // No clearing is needed between cases, as each scripted answer takes the place of the one
    // before it.
    fixture.Server().Answer("GET", kGetPlatforms, 200, c.answer);
    const std::size_t before = AmbientLines().size();
    // The same account asks again for each case and gets the new answer, so an earlier successful
    // list does not hide a later failure.
    result = Await(manager->GetOrFetchLinkedPlatformListAsync());
    EXPECT_EQ(result.ResultCode, c.code);
    EXPECT_EQ(result.linkedPlatformTypeList, c.list);
    EXPECT_EQ(result.LinkState, c.state);
    EXPECT_EQ(Since(AmbientLines(), before), c.lines);
  }
  EXPECT_EQ(ManagerLines(), Lines{});
}

TEST_F(AccountPlatformsTest, DeviceAccountsAreTheAgentsRecordAndAFailureIsLoggedByTheManager) {
  const std::string me = SignInAsGuest().AccountId;
  auto result = Await(manager->FetchDeviceAccountsAsync());
  // Compared with a direct question to the agent, which shows that the manager passes the record
  // on unchanged.
  EXPECT_EQ(result, Await(agent->FetchDeviceAccountsAsync()));
  ASSERT_EQ(result.DeviceAccounts.size(), 1u);
  EXPECT_EQ(result.DeviceAccounts[0].AccountId, me);
  EXPECT_EQ(ManagerLines(), Lines{});

  fixture.Server().Answer("GET", kUuid, 200, R"({"resultCode":500})");
  result = Await(manager->FetchDeviceAccountsAsync());
  // The server's code 500 comes through as it is, with an empty account list.
  EXPECT_EQ(result, (auth::FetchDeviceAccountsResult{false, 500, {}}));
  // This failure goes to the host's logger, whereas a refused transfer, unlink or linked-platform
  // list logs in the ambient scope.
  EXPECT_EQ(ManagerLines(), Lines{Error("Failed to FetchDeviceAccountsAsync")});
  EXPECT_EQ(AmbientLines(), Lines{});
}

}  // namespace
}  // namespace bc::backend::account_test
