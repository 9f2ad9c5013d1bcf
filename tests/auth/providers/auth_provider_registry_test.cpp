/*
 * Drives AuthProviderRegistry with scripted providers and checks which provider lists it takes,
 * how a platform type leads to a provider, and how several sign-outs become one answer. The
 * recording providers count calls, return preset answers or errors and can share a call log, so a
 * test sees both the outcome and the calls behind it. A registry error, such as an unknown
 * platform type, is expected as an exception at the call, while a provider's own error is expected
 * inside the returned task.
 */
#include "auth/providers/auth_provider_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "auth/providers/sign_in_with_guest_auth_provider.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"
#include "testsupport/recording_auth_provider.h"

namespace bc::auth {
namespace {

using testsupport::AuthProviderCallLog;
using testsupport::RecordingAuthProvider;

// A second provider class: the registry refuses two of one class.
class SignInWithGoogleAuthProvider final : public RecordingAuthProvider {
 public:
  using RecordingAuthProvider::RecordingAuthProvider;
};

std::string Google() { return std::string(PlatformTypeConst::SignInWithGoogle); }
std::string Guest() { return std::string(PlatformTypeConst::SignInWithGuest); }

// Just the constructor's checks matter here, since the registry is destroyed at once. An exception
// of another type is not caught and fails the calling test.
std::string ConstructionError(std::vector<std::shared_ptr<IAuthProvider>> providers) {
  try {
    AuthProviderRegistry registry(std::move(providers));
  } catch (const core::ArgumentException& e) {
    return e.what();
  }
  return "no error";
}

TEST(AuthProviderRegistryTest, RefusesASecondProviderOfTheSameClassOrPlatformType) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<IAuthProvider>> providers;
    const char* message;
  };
  // In the second case the three texts differ, but the last provider has the same class as the one
  // before it, so the class alone is enough for a refusal. In the first case the class differs
  // from its base class RecordingAuthProvider and the shared text causes the refusal.
  const std::vector<Case> cases = {
      {"same text, other class: the second class is named",
       {std::make_shared<RecordingAuthProvider>(Google()), std::make_shared<SignInWithGoogleAuthProvider>(Google())},
       "The provider of type SignInWithGoogleAuthProvider is already registered."},
      {"same class, other text",
       {std::make_shared<SignInWithGuestAuthProvider>(), std::make_shared<RecordingAuthProvider>(Google()),
        std::make_shared<RecordingAuthProvider>("SIGN_IN_WITH_APPLE")},
       "The provider of type RecordingAuthProvider is already registered."},
      {"two guests",
       {std::make_shared<SignInWithGuestAuthProvider>(), std::make_shared<SignInWithGuestAuthProvider>()},
       "The provider of type SignInWithGuestAuthProvider is already registered."},
  };
  for (const auto& c : cases) EXPECT_EQ(ConstructionError(c.providers), c.message) << c.name;

  // Distinct classes and texts are all taken.
  EXPECT_EQ(ConstructionError({std::make_shared<SignInWithGuestAuthProvider>(),
                               std::make_shared<RecordingAuthProvider>(Google())}),
            "no error");
  // A null entry is refused even when a valid provider comes before it.
  EXPECT_EQ(ConstructionError({std::make_shared<SignInWithGuestAuthProvider>(), nullptr}),
            "Value cannot be null. (Parameter 'provider')");
}

// The message of the ArgumentException that `call` throws itself (not one stored in a task).
template <typename Call>
std::string ThrownAtTheCall(Call call) {
  // The returned task is dropped unread, so an error stored in it would come out as "no error" and
  // fail the comparison.
  try {
    (void)call();
  } catch (const core::ArgumentException& e) {
    return e.what();
  }
  return "no error";
}

TEST(AuthProviderRegistryTest, AnUnknownPlatformTypeFailsAtTheCallItself) {
  auto google = std::make_shared<SignInWithGoogleAuthProvider>(Google());
  AuthProviderRegistry empty;
  AuthProviderRegistry registry({std::make_shared<SignInWithGuestAuthProvider>(), google});
  struct Case {
    AuthProviderRegistry* registry;
    std::string text;
  };
  // The lower-case text shows that the lookup is case-sensitive. An empty text gets the same
  // message with nothing after "for ", and an empty registry refuses even the known types.
  const std::vector<Case> cases = {
      {&registry, "SIGN_IN_WITH_FACEBOOK"}, {&registry, "SIGN_IN_WITH_KAKAO_GAMES"},
      {&registry, "sign_in_with_guest"},    {&registry, ""},
      {&empty, Guest()},                    {&empty, Google()},
  };
  for (const auto& c : cases) {
    const std::string expected = "There is no auth-provider for " + c.text;
    EXPECT_EQ(ThrownAtTheCall([&] { return c.registry->AuthenticateAsync(c.text, nullptr, {}); }), expected);
    EXPECT_EQ(ThrownAtTheCall([&] { return c.registry->TryRevokeAuthenticationAsync(c.text, {}); }), expected);
  }
  // The lookup fails before a provider is asked, so the failed calls leave no trace in google's
  // counters.
  EXPECT_EQ(google->AuthenticateCalls() + google->RevokeCalls(), 0);
}

TEST(AuthProviderRegistryTest, PassesTheProvidersAnswersOnUnchanged) {
  auto google = std::make_shared<SignInWithGoogleAuthProvider>(Google());
  // A failed sign-in is an ordinary value: the task completes successfully and Success is false.
  const PlatformAuthenticateResult failure(Google(), "GoogleSignIn.SignInException::Status: Canceled, Message: no");
  google->SetResult(failure);
  google->SetRevokeAnswer(false);
  AuthProviderRegistry registry({std::make_shared<SignInWithGuestAuthProvider>(), google});

  const auto signIn = registry.AuthenticateAsync(Google(), nullptr, {});
  ASSERT_TRUE(signIn.IsCompletedSuccessfully());
  EXPECT_EQ(signIn.Result(), failure);
  EXPECT_FALSE(signIn.Result().Success);
  EXPECT_EQ(signIn.Result().PlatformUserId, "");
  EXPECT_EQ(signIn.Result().Credentials, "");

  const auto revoke = registry.TryRevokeAuthenticationAsync(Google(), {});
  ASSERT_TRUE(revoke.IsCompletedSuccessfully());
  EXPECT_FALSE(revoke.Result());

  // A configuration fault fails the task, and the registry does not hide it.
  google->FailAuthenticateWith(std::make_exception_ptr(core::InvalidOperationException("no client id")));
  const auto faulted = registry.AuthenticateAsync(Google(), nullptr, {});
  ASSERT_TRUE(faulted.IsFaulted());
  EXPECT_THROW(faulted.Result(), core::InvalidOperationException);
  // The faulted sign-in counts too: one call gave the failure record and one gave the exception.
  EXPECT_EQ(google->AuthenticateCalls(), 2);
  EXPECT_EQ(google->RevokeCalls(), 1);
}

// A provider whose sign-in and sign-out wait for the test and then read the
// provider itself, as a browser sign-in does when it resumes.
class WaitingAuthProvider final : public IAuthProvider {
 public:
  std::string PlatformType() const override { return Google(); }
  async::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData>,
                                                            async::CancellationToken) override {
    auto waiting = answer_.GetTask();
    co_await waiting;
    // PlatformType() is called on this object after the wait, so the provider must still be alive
    // when the coroutine resumes.
    co_return PlatformAuthenticateResult(PlatformType(), "user", "credentials");
  }
  async::Task<bool> TryRevokeAuthenticateAsync(async::CancellationToken) override {
    auto waiting = answer_.GetTask();
    co_await waiting;
    // The text is not empty, so the answer is true. Reading it serves to touch the provider after
    // the wait.
    co_return !PlatformType().empty();
  }
  // The provider may be gone once the answer has run through: the copy keeps
  // the source alive until then.
  void Answer() const {
    const auto answer = answer_;
    answer.TrySetResult();
  }

 private:
  async::TaskCompletionSource<void> answer_;
};

TEST(AuthProviderRegistryTest, ARunningTaskKeepsItsProviderAfterTheRegistryIsDropped) {
  for (const bool signIn : {true, false}) {
    SCOPED_TRACE(signIn ? "sign-in" : "sign-out");
    auto provider = std::make_shared<WaitingAuthProvider>();
    const std::weak_ptr<WaitingAuthProvider> watched = provider;
    auto registry = std::make_unique<AuthProviderRegistry>(std::vector<std::shared_ptr<IAuthProvider>>{provider});
    // A raw pointer does not own the provider, so it can trigger the answer without keeping the
    // object alive and spoiling the check.
    WaitingAuthProvider* const answer = provider.get();
    async::Task<bool> revoke;
    async::Task<PlatformAuthenticateResult> authenticate;
    if (signIn) {
      authenticate = registry->AuthenticateAsync(Google(), nullptr, {});
    } else {
      revoke = registry->TryRevokeAuthenticationAsync(Google(), {});
    }
    registry.reset();
    provider.reset();
    // This must stop the test on failure, because the next step goes through the raw pointer,
    // which would dangle if the provider were gone.
    ASSERT_FALSE(watched.expired()) << "the pending task must hold its provider";
    // Setting the result resumes the coroutine within this call, so the task can be checked
    // straight away without running frames.
    answer->Answer();
    if (signIn) {
      ASSERT_TRUE(authenticate.IsCompletedSuccessfully());
      EXPECT_EQ(authenticate.Result().PlatformType, Google());
    } else {
      ASSERT_TRUE(revoke.IsCompletedSuccessfully());
      EXPECT_TRUE(revoke.Result());
    }
    // The finished task object is still in scope here, so completion itself must release the
    // provider, not the destruction of the task.
    EXPECT_TRUE(watched.expired()) << "and let it go when done";
  }
}

TEST(AuthProviderRegistryTest, RevokeAllAsksEveryProviderInOrderAndAndsTheAnswers) {
  // With no providers there is no false answer, so the result is true.
  EXPECT_TRUE(AuthProviderRegistry().TryRevokeAllAuthenticationsAsync({}).Result());

  auto log = std::make_shared<AuthProviderCallLog>();
  auto guest = std::make_shared<RecordingAuthProvider>(Guest(), log);
  auto google = std::make_shared<SignInWithGoogleAuthProvider>(Google(), log);
  AuthProviderRegistry registry({guest, google});
  EXPECT_TRUE(registry.TryRevokeAllAuthenticationsAsync({}).Result());

  // A false from the first still asks the second.
  guest->SetRevokeAnswer(false);
  // The round above has already written two entries to the shared log.
  log->clear();
  EXPECT_FALSE(registry.TryRevokeAllAuthenticationsAsync({}).Result());
  EXPECT_EQ(*log, (AuthProviderCallLog{"SIGN_IN_WITH_GUEST revoke", "SIGN_IN_WITH_GOOGLE revoke"}));

  // Now the last provider is the one that says no. Together with the round before, this shows that
  // neither the first nor the last answer decides alone.
  guest->SetRevokeAnswer(true);
  google->SetRevokeAnswer(false);
  log->clear();
  EXPECT_FALSE(registry.TryRevokeAllAuthenticationsAsync({}).Result());
  EXPECT_EQ(*log, (AuthProviderCallLog{"SIGN_IN_WITH_GUEST revoke", "SIGN_IN_WITH_GOOGLE revoke"}));

  // A provider's error ends the round and fails the task.
  guest->FailRevokeWith(std::make_exception_ptr(core::InvalidOperationException("broken")));
  log->clear();
  const auto failed = registry.TryRevokeAllAuthenticationsAsync({});
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Result(), core::InvalidOperationException);
  // The guest's call is logged although it failed, and google is not asked after it.
  EXPECT_EQ(*log, (AuthProviderCallLog{"SIGN_IN_WITH_GUEST revoke"}));
}

// The real guest provider answers true to a sign-out, so the false must come from google and must
// not be lost in the combination.
TEST(AuthProviderRegistryTest, RevokeAllWithTheGuestAndAFailingSignOut) {
  auto google = std::make_shared<SignInWithGoogleAuthProvider>(Google());
  google->SetRevokeAnswer(false);
  AuthProviderRegistry registry({std::make_shared<SignInWithGuestAuthProvider>(), google});
  EXPECT_FALSE(registry.TryRevokeAllAuthenticationsAsync({}).Result());
  EXPECT_EQ(google->RevokeCalls(), 1);
}

}  // namespace
}  // namespace bc::auth
