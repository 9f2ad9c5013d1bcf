// The builder chain over the process's one auth agent, against the loopback
// auth fake: which agent a registration makes, which it refuses, and what
// every build shares.
#include "backend/services/account/account_manager_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "auth/agent/auth_token_storage.h"
#include "auth/agent/client/routes.h"
#include "platform/core/errors.h"
#include "platform/engine/resources.h"
#include "support/config/velmora_config_asset.h"
#include "testsupport/auth_fixture.h"

namespace bc::backend {
namespace {

using DefaultAuthAgent = BuilderStepForAuthProviderRegistration::DefaultAuthAgent;

constexpr std::string_view kConfigPath = "VelmoraConfigAsset";
// Has to come out again both as the builder's game id and in the body of the auth request.
constexpr std::int32_t kGameId = 7;
const std::string kGuest(auth::PlatformTypeConst::SignInWithGuest);
const std::string kGoogle(auth::PlatformTypeConst::SignInWithGoogle);
const std::string kApple(auth::PlatformTypeConst::SignInWithApple);

// The message of the invalid-operation error `action` raises; empty when it
// raises none.
std::string InvalidOperationOf(const std::function<void()>& action) {
  // Other exception types are not caught, so they fail the test and are not mistaken for "no
  // error".
  try {
    action();
  } catch (const core::InvalidOperationException& e) {
    return e.what();
  }
  return {};
}

// The configuration asset with the test's game id, for as long as it lives.
struct ConfiguredGame {
  ConfiguredGame() {
    // The factory builds a new asset on each call, so no state passes from one load to the next.
    engine::Resources::Register(kConfigPath, [] {
      auto asset = std::make_shared<support::VelmoraConfigAsset>();
      asset->ReadJson(core::Json{{"gameId", kGameId}});
      return asset;
    });
    // An asset cached before this point would hide the one just registered.
    support::VelmoraConfigAsset::ClearCache();
  }
  // Both steps are needed: unregistering alone would leave a cached asset with this game id for
  // later tests.
  ~ConfiguredGame() {
    engine::Resources::Unregister(kConfigPath);
    support::VelmoraConfigAsset::ClearCache();
  }
};

class AccountManagerBuilderTest : public ::testing::Test {
 protected:
  // Signs in through the agent directly, first at the platform and then at the auth server, so
  // that tokens are stored without a manager. The check is an EXPECT because a fatal gtest
  // assertion cannot be used in a function that returns a value.
  auth::AuthenticateResult SignInAsGuest(auth::AuthAgent& agent) {
    const auto platformResult = fixture.Await(agent.AuthenticatePlatformAsync(kGuest, nullptr));
    const auto result = fixture.Await(agent.AuthenticateAsync(platformResult));
    EXPECT_EQ(result.ResultCode, 0) << result.ToString();
    return result;
  }

  // Declared first, so the asset is registered before the builder is made and removed after the
  // builder is gone.
  ConfiguredGame game;
  testsupport::AuthFixture fixture;
  AccountManagerBuilder builder;
};

TEST_F(AccountManagerBuilderTest, TheFirstRegistrationMakesTheAgentWithItsProvidersGameIdAndStorage) {
  EXPECT_EQ(builder.GameId(), kGameId);
  // The suffix is set twice on purpose: the second call replaces the first, so "-a" counts and
  // "-x" must leave no trace.
  const AccountManagerBuilder next = builder.UseVelmoraAuthServerHandler()
                                         .UseSignInWithApple()
                                         .UseSignInWithGoogle()
                                         .SetTokenStorageKeySuffix("-x")
                                         .SetTokenStorageKeySuffix("-a")
                                         .CompleteAuthProviderRegistration();
  EXPECT_EQ(next.GameId(), builder.GameId());
  const auto agent = DefaultAuthAgent::Instance();
  ASSERT_NE(agent, nullptr);
  // The builder's agent and the auth package's default are one and the same object.
  EXPECT_EQ(agent, auth::AuthAgent::DefaultInstance());

  // Guest, Google and Apple are registered (signing out asks nothing of a
  // browser); others are not.
  for (const auto& [type, known] : std::vector<std::pair<std::string, bool>>{
           {kGuest, true}, {kGoogle, true}, {kApple, true}, {"SIGN_IN_WITH_FACEBOOK", false}}) {
    EXPECT_EQ(fixture.Await(agent->LogoutPlatformAsync(type)), known) << type;
  }
  // The auth server hears the configured game, and the tokens go under the
  // last suffix set.
  const auth::AuthenticateResult signedIn = SignInAsGuest(*agent);
  const auto requests = fixture.Server().RequestsTo("POST", auth::Routes::Authenticate);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(core::Json::parse(requests[0].body)["gameId"], kGameId);
  // Of the three keys only the one with the last suffix holds tokens. The other two read as a
  // default AuthToken, which is what an empty store gives.
  EXPECT_EQ(auth::AuthTokenStorage::Create("-a")->Get().AccountId(), signedIn.AccountId);
  EXPECT_EQ(auth::AuthTokenStorage::Create("-x")->Get(), auth::AuthToken{});
  EXPECT_EQ(auth::AuthTokenStorage::Create("")->Get(), auth::AuthToken{});
}

TEST_F(AccountManagerBuilderTest, ALaterRegistrationLeavesTheAgentAsItIs) {
  builder.UseVelmoraAuthServerHandler().CompleteAuthProviderRegistration();
  const auto agent = DefaultAuthAgent::Instance();
  const auto registry = agent->GetAuthProviderRegistry();

  AccountManagerBuilder other;
  // Completing a second time raises no error, but its Google provider and its suffix are dropped:
  // the first agent and its registry stay in place.
  other.UseVelmoraAuthServerHandler().UseSignInWithGoogle().SetTokenStorageKeySuffix("-b")
      .CompleteAuthProviderRegistration();
  EXPECT_EQ(DefaultAuthAgent::Instance(), agent);
  EXPECT_EQ(agent->GetAuthProviderRegistry(), registry);
  EXPECT_FALSE(fixture.Await(agent->LogoutPlatformAsync(kGoogle))) << "Google came after the agent was made";
  // No suffix: the tokens live under the plain key.
  const auth::AuthenticateResult signedIn = SignInAsGuest(*agent);
  EXPECT_EQ(auth::AuthTokenStorage::Create("")->Get().AccountId(), signedIn.AccountId);
  EXPECT_EQ(auth::AuthTokenStorage::Create("-b")->Get(), auth::AuthToken{});
}

TEST_F(AccountManagerBuilderTest, EveryBuildIsANewManagerAndClientOverTheOneAgent) {
  builder.UseVelmoraAuthServerHandler().CompleteAuthProviderRegistration();
  const auto first = builder.Build();
  const auto second = builder.Build();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // Compares addresses, since the setting belongs to the client: different objects mean different
  // clients.
  EXPECT_NE(&first->OptionalSetting(), &second->OptionalSetting()) << "each build has its own client";

  EXPECT_FALSE(first->HasLoginHistory());
  // The sign-in goes through the shared agent and touches neither manager, yet both must then
  // report the history and the account.
  const auth::AuthenticateResult signedIn = SignInAsGuest(*DefaultAuthAgent::Instance());
  for (const auto& manager : {first, second}) {
    EXPECT_TRUE(manager->HasLoginHistory());
    EXPECT_EQ(manager->AccountId(), signedIn.AccountId);
  }
}

TEST_F(AccountManagerBuilderTest, AStepKeptPastItsTemporaryBuilderStillRegistersForTheConfiguredGame) {
  // The temporary builder dies at the end of this statement, so the step has to hold for itself
  // whatever it needs, the game id included.
  BuilderStepForAuthProviderRegistration step = AccountManagerBuilder().UseVelmoraAuthServerHandler();
  // The builder the step came from is gone by now.
  AccountManagerBuilder completed = step.UseSignInWithGoogle().CompleteAuthProviderRegistration();
  EXPECT_EQ(completed.GameId(), kGameId);
  const auto agent = DefaultAuthAgent::Instance();
  ASSERT_NE(agent, nullptr);
  SignInAsGuest(*agent);
  const auto requests = fixture.Server().RequestsTo("POST", auth::Routes::Authenticate);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(core::Json::parse(requests[0].body)["gameId"], kGameId);

  // The game's chain in one expression, from a temporary builder.
  const auto manager = AccountManagerBuilder()
                           .UseVelmoraAuthServerHandler()
                           .UseSignInWithApple()
                           .UseSignInWithGoogle()
                           .CompleteAuthProviderRegistration()
                           .Build();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->HasLoginHistory()) << "built over the agent the kept step made";
  // The completed builder can still build, and it gives yet another manager over the same agent.
  EXPECT_NE(completed.Build(), manager);
}

TEST_F(AccountManagerBuilderTest, BuildingBeforeAnyRegistrationIsAMissingStepAndMakesNoAgent) {
  EXPECT_EQ(InvalidOperationOf([&] { builder.Build(); }), "missing `CompleteAuthProviderRegistration` step");
  // Asking for the instance here makes no agent, unlike the auth package's DefaultInstance, which
  // would create one.
  EXPECT_EQ(DefaultAuthAgent::Instance(), nullptr);
  // Had the check made the auth package's default agent, this would be refused.
  builder.UseVelmoraAuthServerHandler().CompleteAuthProviderRegistration();
  EXPECT_NE(builder.Build(), nullptr);
}

TEST_F(AccountManagerBuilderTest, AnAgentMadeBeforeTheRegistrationMakesItAndEveryBuildFail) {
  // Reading the auth package's default makes an agent without providers.
  const auto early = auth::AuthAgent::DefaultInstance();
  EXPECT_EQ(InvalidOperationOf([&] { builder.UseVelmoraAuthServerHandler().CompleteAuthProviderRegistration(); }),
            "too many AuthAgent instance");
  // The agent made too early is not adopted as the builder's own.
  EXPECT_NE(DefaultAuthAgent::Instance(), early);
  EXPECT_EQ(InvalidOperationOf([&] { builder.Build(); }), "too many AuthAgent instance");
  // Registering again does not help: as long as the early agent exists, each attempt gets the same
  // error.
  EXPECT_EQ(InvalidOperationOf([&] { builder.UseVelmoraAuthServerHandler().CompleteAuthProviderRegistration(); }),
            "too many AuthAgent instance");
}

TEST_F(AccountManagerBuilderTest, AProviderForATextAlreadyPresentIsRefused) {
  struct Case {
    std::string type;
    std::function<void(BuilderStepForAuthProviderRegistration&)> addTwice;
  };
  // The refusal comes from the Use call itself, since no row completes the registration. The Apple
  // row puts Google in between, so the check must cover all providers added so far and not just
  // the last.
  const std::vector<Case> cases{
      {kGoogle, [](auto& step) { step.UseSignInWithGoogle().UseSignInWithGoogle(); }},
      {kApple, [](auto& step) { step.UseSignInWithApple().UseSignInWithGoogle().UseSignInWithApple(); }},
  };
  for (const Case& c : cases) {
    // Each row needs a new step. With the first row's step, which already holds Google, the second
    // row would fail on Google before it reached the repeated Apple.
    auto step = builder.UseVelmoraAuthServerHandler();
    EXPECT_EQ(InvalidOperationOf([&] { c.addTwice(step); }),
              "Auth provider with platform type " + c.type + " already exists.");
  }
  // Without a completed registration no agent is made, whatever the steps have collected.
  EXPECT_EQ(DefaultAuthAgent::Instance(), nullptr);
}

}  // namespace
}  // namespace bc::backend
