#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "auth/agent/auth_agent.h"
#include "auth/providers/auth_provider.h"
#include "auth/providers/auth_provider_registry.h"
#include "testsupport/auth_fixture.h"

namespace bc::auth::agent_test {

// A provider that signs in at once and counts its sign-outs.
class CountingProvider : public IAuthProvider {
 public:
  explicit CountingProvider(std::string platformType) : platform_type_(std::move(platformType)) {}
  std::string PlatformType() const override { return platform_type_; }
  async::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData>,
                                                            async::CancellationToken) override {
    return async::Task<PlatformAuthenticateResult>::FromResult(
        PlatformAuthenticateResult(platform_type_, "user-" + platform_type_, R"({"idToken":"x"})"));
  }
  async::Task<bool> TryRevokeAuthenticateAsync(async::CancellationToken) override {
    ++revokes;
    return async::Task<bool>::FromResult(true);
  }

  std::atomic<int> revokes{0};

 private:
  std::string platform_type_;
};

inline PlatformAuthenticateResult GuestResult() {
  return PlatformAuthenticateResult(std::string(PlatformTypeConst::SignInWithGuest), "", "");
}

// An agent over the fixture's server, with a guest and a Google stand-in,
// waiting on the fixture's manual clock.
struct AgentTest : testing::Test {
  testsupport::AuthFixture fixture;
  std::shared_ptr<CountingProvider> guest =
      std::make_shared<CountingProvider>(std::string(PlatformTypeConst::SignInWithGuest));
  std::shared_ptr<CountingProvider> google =
      std::make_shared<CountingProvider>(std::string(PlatformTypeConst::SignInWithGoogle));
  std::shared_ptr<AuthAgent> agent;

  AgentTest() {
    testsupport::AuthFixture::EnableAuthVerbose();
    agent = AuthAgent::Create(
        std::make_shared<AuthProviderRegistry>(std::vector<std::shared_ptr<IAuthProvider>>{guest, google}), 7, "");
    agent->SetTimerService(fixture.ClockPtr());
  }

  AuthenticateResult SignInAsGuest() {
    AuthenticateResult result = fixture.Await(agent->AuthenticateAsync(GuestResult()));
    EXPECT_EQ(result.ResultCode, 0);
    return result;
  }

  std::string StoredAccountId() {
    std::string value;
    fixture.Sessions().TryGet(DataKeyConst::AccountId, value);
    return value;
  }
};

}  // namespace bc::auth::agent_test
