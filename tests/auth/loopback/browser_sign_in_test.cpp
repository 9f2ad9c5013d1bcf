#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "auth/agent/client/velmora_auth_config.h"
#include "auth/providers/browser_sign_in.h"
#include "auth/providers/uti_utils.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/main_thread_context.h"
#include "platform/core/json.h"
#include "platform/engine/resources.h"
#include "platform/net/loopback_port.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/sign_in_page_driver.h"
#include "tests/auth/loopback/loopback_ports_fixture.h"

namespace bc::auth {
namespace {

constexpr std::string_view kType = "SIGN_IN_WITH_TEST";

// Takes "user" from the body; a body that is not JSON raises the parser's error.
PlatformAuthenticateResult MapUser(const std::string& body) {
  const auto json = core::ParseJson(body);
  if (!json.contains("user")) throw std::invalid_argument("no user in the body");
  return PlatformAuthenticateResult(std::string(kType), json["user"].get<std::string>(), "credentials");
}

class BrowserSignInTest : public testing_support::LoopbackPortsTest {
 protected:
  void SetUp() override {
    LoopbackPortsTest::SetUp();
    if (IsSkipped()) return;
    signIn_.emplace(std::string(kType));
  }

  async::Task<PlatformAuthenticateResult> Start(async::CancellationToken ct = {},
                                                BrowserSignIn::BodyMapper mapper = MapUser) {
    return signIn_->AuthenticateAsync("client-1", "https://redirect.example.invalid/cb", std::move(mapper), ct);
  }

  net::HttpResponse Post(core::Json body) {
    return page_.PostWithState(signIn_->Server().Port(), std::move(body), signIn_->Server().AllowedOrigin());
  }

  PlatformAuthenticateResult Finish(const async::Task<PlatformAuthenticateResult>& task) {
    EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
    return task.Result();
  }

  testsupport::SignInPageDriver page_;
  std::optional<BrowserSignIn> signIn_;
};

TEST_F(BrowserSignInTest, MatchingPostCompletesOnTheMainThreadAndUnsubscribes) {
  auto task = Start();
  const auto address = page_.Last();
  EXPECT_EQ(address.address, UtiUtils::GenerateVelmoraAuthStandaloneUri(
                                 VelmoraAuthConfig::DefaultSignInPageUrlForEditorMode(), std::string(kType),
                                 "client-1", "https://redirect.example.invalid/cb") +
                                 "&state=" + address.state);
  EXPECT_EQ(signIn_->Server().AllowedOrigin(), "https://signin.velmora.invalid");
  EXPECT_EQ(signIn_->Server().Uri(), "http://localhost:11100/");
  EXPECT_EQ(signIn_->Server().ReceivedResponseDataCount(), 1u);

  EXPECT_EQ(Post({{"user", "player-1"}}).status, 200);
  // The receiver's thread only completed the completion; the sign-in goes on
  // when the main thread runs its queue.
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(Finish(task), PlatformAuthenticateResult(std::string(kType), "player-1", "credentials"));
  EXPECT_EQ(signIn_->Server().ReceivedResponseDataCount(), 0u);
  EXPECT_TRUE(signIn_->Server().IsRunning());

  // A later post changes nothing.
  EXPECT_EQ(Post({{"user", "player-2"}}).status, 200);
  EXPECT_EQ(task.Result().PlatformUserId, "player-1");
}

TEST_F(BrowserSignInTest, BodiesForOtherSignInsAreIgnoredUntilCancelled) {
  async::CancellationTokenSource cts;
  auto task = Start(cts.Token());
  const auto port = signIn_->Server().Port();
  const auto origin = signIn_->Server().AllowedOrigin();
  for (const std::string body : {R"({"user":"u","state":"not-this-one"})", R"({"user":"u"})",
                                 R"({"user":"u","state":7})", R"(["u"])", R"("text")"}) {
    SCOPED_TRACE(body);
    EXPECT_EQ(page_.Post(port, body, origin).status, 200);
  }
  // A right state from a foreign page never reaches the sign-in.
  EXPECT_EQ(page_.PostWithState(port, {{"user", "u"}}, "https://elsewhere.invalid").status, 403);
  async::MainThreadContext::Instance().Drain();
  EXPECT_FALSE(task.IsCompleted());

  cts.Cancel();
  EXPECT_EQ(Finish(task), PlatformAuthenticateResult(std::string(kType), "The operation was canceled."));
  EXPECT_EQ(signIn_->Server().ReceivedResponseDataCount(), 0u);
}

TEST_F(BrowserSignInTest, MapperFailuresGiveFailureRecordsWithoutTheBody) {
  struct Case {
    const char* name;
    std::string body;  // posted as it is; "{state}" stands for this sign-in's state
    std::string message;  // expected start of the failure message
  };
  const std::vector<Case> cases = {
      {"not JSON", R"({"user":"secret-token-text)", "[json.exception.parse_error"},
      {"mapper refuses", R"({"state":"{state}","other":"secret-token-text"})", "no user in the body"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto task = Start();
    std::string body = c.body;
    if (const auto at = body.find("{state}"); at != std::string::npos) body.replace(at, 7, page_.Last().state);
    EXPECT_EQ(page_.Post(signIn_->Server().Port(), body, signIn_->Server().AllowedOrigin()).status, 200);
    const auto result = Finish(task);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.PlatformType, kType);
    EXPECT_EQ(result.ErrorMessage.rfind(c.message, 0), 0u) << result.ErrorMessage;
    EXPECT_EQ(result.ErrorMessage.find("secret"), std::string::npos) << result.ErrorMessage;
  }
}

TEST_F(BrowserSignInTest, SecondSignInReusesTheReceiverWithAFreshState) {
  auto first = Start();
  const auto firstState = page_.Last().state;
  EXPECT_EQ(Post({{"user", "one"}}).status, 200);
  EXPECT_EQ(Finish(first).PlatformUserId, "one");

  auto second = Start();
  const auto secondState = page_.Last().state;
  EXPECT_NE(secondState, firstState);
  EXPECT_EQ(page_.Addresses().size(), 2u);
  EXPECT_EQ(page_.Post(11100, core::Json{{"user", "stale"}, {"state", firstState}}.dump(), std::nullopt).status,
            200);
  async::MainThreadContext::Instance().Drain();
  EXPECT_FALSE(second.IsCompleted());
  EXPECT_EQ(Post({{"user", "two"}}).status, 200);
  EXPECT_EQ(Finish(second).PlatformUserId, "two");
  EXPECT_EQ(signIn_->Server().ReceivedResponseDataCount(), 0u);
}

TEST_F(BrowserSignInTest, PortTakenBeforeTheFirstSignInGivesTheListenersError) {
  Hold(signIn_->Server().Port());
  auto task = Start();
  const auto result = Finish(task);
  EXPECT_FALSE(result.Success);
  EXPECT_EQ(result.PlatformType, kType);
  EXPECT_EQ(result.ErrorMessage, "Could not listen on 127.0.0.1:11100: Address already in use");
  EXPECT_EQ(signIn_->Server().ReceivedResponseDataCount(), 0u);
}

TEST_F(BrowserSignInTest, AlreadyCancelledTokenEndsAtOnceWithTheCancellation) {
  async::CancellationTokenSource cts;
  cts.Cancel();
  auto task = Start(cts.Token());
  EXPECT_EQ(Finish(task), PlatformAuthenticateResult(std::string(kType), "The operation was canceled."));
  EXPECT_EQ(signIn_->Server().ReceivedResponseDataCount(), 0u);
  EXPECT_TRUE(page_.Addresses().empty());
  EXPECT_FALSE(signIn_->Server().IsRunning());
}

TEST_F(BrowserSignInTest, DestroyingItEndsThePendingSignInsAndFreesThePort) {
  // Tokens that are never cancelled: only the owner's end can stop these.
  auto first = Start();
  auto second = Start();
  const auto port = signIn_->Server().Port();
  ASSERT_TRUE(signIn_->Server().IsRunning());
  signIn_.reset();
  const PlatformAuthenticateResult cancelled(std::string(kType), "The operation was canceled.");
  EXPECT_EQ(Finish(first), cancelled);
  EXPECT_EQ(Finish(second), cancelled);
  EXPECT_TRUE(net::IsLoopbackPortAvailable(port));
}

TEST_F(BrowserSignInTest, AllowedOriginIsWhatABrowserSendsForTheConfiguredPage) {
  struct Case {
    std::string page;
    std::string origin;
  };
  const std::vector<Case> cases = {
      {"https://SignIn.Example.invalid/Desktop?Mode=A", "https://signin.example.invalid"},
      {"HTTPS://Host.Example.invalid:443/x", "https://host.example.invalid"},
      {"Http://Host.invalid:80/", "http://host.invalid"},
      {"http://Host.invalid:8080/", "http://host.invalid:8080"},
      {"not an address", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    engine::Resources::Register("VelmoraAuthConfig", [page = c.page] {
      auto config = std::make_shared<VelmoraAuthConfig>();
      config->_signInPageUrlForEditorMode = page;
      return config;
    });
    VelmoraAuthConfig::ClearCache();
    EXPECT_EQ(BrowserSignIn(std::string(kType)).Server().AllowedOrigin(), c.origin);
  }
}

}  // namespace
}  // namespace bc::auth
