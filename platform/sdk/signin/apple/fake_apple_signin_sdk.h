#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/sdk/signin/apple/apple_signin_sdk.h"

namespace bc::sdk::apple_signin {

struct FakeAppleIDCredential : IAppleIDCredential {
  std::string user;
  TokenBytes identityToken;
  TokenBytes authorizationCode;
  const std::string& User() const override { return user; }
  const TokenBytes& IdentityToken() const override { return identityToken; }
  const TokenBytes& AuthorizationCode() const override { return authorizationCode; }
};

struct FakePasswordCredential : IPasswordCredential {
  std::string user;
  std::string password;
  const std::string& User() const override { return user; }
  const std::string& Password() const override { return password; }
};

struct FakeAppleError : IAppleError {
  explicit FakeAppleError(int code) : code(code) {}
  int code;
  int Code() const override { return code; }
};

// How a login ends: a credential or an error.
using LoginOutcome = std::variant<std::shared_ptr<ICredential>, std::shared_ptr<IAppleError>>;

// One login the manager was asked for.
struct LoginCall {
  enum class Kind { QuickLogin, LoginWithAppleId } kind;
  std::string nonce;
  std::string state;
  LoginOptions options = LoginOptions::None;  // LoginWithAppleId only
};

// The headless manager: each login takes the outcome scripted for its kind
// (none scripted: it stays unanswered); callbacks run only in Update.
class FakeAppleAuthManager : public IAppleAuthManager {
 public:
  void QuickLogin(const AppleAuthQuickLoginArgs& args, SuccessCallback onSuccess, ErrorCallback onError) override;
  void LoginWithAppleId(const AppleAuthLoginArgs& args, SuccessCallback onSuccess, ErrorCallback onError) override;
  void Update() override;

  std::optional<LoginOutcome> nextQuickLogin;
  std::optional<LoginOutcome> nextLoginWithAppleId;
  std::vector<LoginCall> calls;
  int updates = 0;
  std::size_t PendingCallbacks() const { return pending_.size(); }

 private:
  void Answer(std::optional<LoginOutcome>& scripted, SuccessCallback onSuccess, ErrorCallback onError);
  struct Pending {
    LoginOutcome outcome;
    SuccessCallback onSuccess;
    ErrorCallback onError;
  };
  std::deque<Pending> pending_;
};

// The headless plug-in: unsupported unless scripted; every manager it makes is the one `manager`.
class FakeAppleSigninSdk : public IAppleSigninSdk {
 public:
  bool supported = false;
  std::shared_ptr<FakeAppleAuthManager> manager = std::make_shared<FakeAppleAuthManager>();
  int managersCreated = 0;
  std::shared_ptr<PayloadDeserializer> lastPayloadDeserializer;

  bool IsCurrentPlatformSupported() const override { return supported; }
  std::shared_ptr<IAppleAuthManager> CreateManager(std::shared_ptr<PayloadDeserializer> payloadDeserializer) override;
};

// What tests do: install a supported or unsupported stand-in and script its logins.
class AppleSigninDriver {
 public:
  // Installs a fresh stand-in as the plug-in in use.
  explicit AppleSigninDriver(bool supported);
  ~AppleSigninDriver();
  AppleSigninDriver(const AppleSigninDriver&) = delete;
  AppleSigninDriver& operator=(const AppleSigninDriver&) = delete;

  FakeAppleSigninSdk& Sdk() { return *sdk_; }
  FakeAppleAuthManager& Manager() { return *sdk_->manager; }

  static std::shared_ptr<ICredential> AppleIdCredential(std::string user, std::optional<std::string> identityToken,
                                                        std::optional<std::string> authorizationCode);
  static std::shared_ptr<ICredential> PasswordCredential(std::string user);
  static std::shared_ptr<IAppleError> Error(int code);

  void ScriptQuickLogin(LoginOutcome outcome) { Manager().nextQuickLogin = std::move(outcome); }
  void ScriptLoginWithAppleId(LoginOutcome outcome) { Manager().nextLoginWithAppleId = std::move(outcome); }

 private:
  std::shared_ptr<FakeAppleSigninSdk> sdk_;
};

}  // namespace bc::sdk::apple_signin
