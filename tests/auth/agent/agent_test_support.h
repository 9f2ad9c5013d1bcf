#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "auth/agent/auth_agent.h"
#include "auth/providers/auth_provider.h"
#include "auth/providers/auth_provider_registry.h"
#include "testsupport/auth_fixture.h"
#include "testsupport/recording_auth_provider.h"

namespace bc::auth::agent_test {

// A second fake beside the guest one (the registry takes one of each class).
class GoogleStandIn : public testsupport::RecordingAuthProvider {
 public:
  GoogleStandIn() : RecordingAuthProvider(std::string(PlatformTypeConst::SignInWithGoogle)) {}
};

inline PlatformAuthenticateResult GuestResult() {
  return PlatformAuthenticateResult(std::string(PlatformTypeConst::SignInWithGuest), "", "");
}

// An agent over the fixture's server, with a guest and a Google stand-in,
// waiting on the fixture's manual clock.
struct AgentTest : testing::Test {
  testsupport::AuthFixture fixture;
  std::shared_ptr<testsupport::RecordingAuthProvider> guest =
      std::make_shared<testsupport::RecordingAuthProvider>(std::string(PlatformTypeConst::SignInWithGuest));
  std::shared_ptr<GoogleStandIn> google = std::make_shared<GoogleStandIn>();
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
