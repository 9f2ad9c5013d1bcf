#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bc::sdk::apple_signin {

using TokenBytes = std::optional<std::vector<std::uint8_t>>;

// What a login gives on success; the kinds below derive from it.
class ICredential {
 public:
  virtual ~ICredential() = default;
  virtual const std::string& User() const = 0;
};

// An Apple-id login: the identity token and authorization code may be absent or empty.
class IAppleIDCredential : public ICredential {
 public:
  virtual const TokenBytes& IdentityToken() const = 0;
  virtual const TokenBytes& AuthorizationCode() const = 0;
};

// A saved password the system offered instead of an Apple id.
class IPasswordCredential : public ICredential {
 public:
  virtual const std::string& Password() const = 0;
};

class IAppleError {
 public:
  virtual ~IAppleError() = default;
  virtual int Code() const = 0;
};

// What the manager needs to read the system's answers; the system's own format.
class PayloadDeserializer {
 public:
  virtual ~PayloadDeserializer() = default;
};

// Asking nothing beyond the identity keeps the player's name and e-mail private.
enum class LoginOptions { None = 0, IncludeFullName = 1, IncludeEmail = 2 };

struct AppleAuthQuickLoginArgs {
  std::string Nonce;
  std::string State;
};

struct AppleAuthLoginArgs {
  LoginOptions Options = LoginOptions::None;
  std::string Nonce;
  std::string State;
};

using SuccessCallback = std::function<void(std::shared_ptr<ICredential>)>;
using ErrorCallback = std::function<void(std::shared_ptr<IAppleError>)>;

// The plug-in's manager. Answers wait until Update delivers them (main thread).
class IAppleAuthManager {
 public:
  virtual ~IAppleAuthManager() = default;
  // Signs in with a credential the system already holds.
  virtual void QuickLogin(const AppleAuthQuickLoginArgs& args, SuccessCallback onSuccess, ErrorCallback onError) = 0;
  // The full Apple-id sign-in.
  virtual void LoginWithAppleId(const AppleAuthLoginArgs& args, SuccessCallback onSuccess, ErrorCallback onError) = 0;
  // Delivers the callbacks of answers that have arrived.
  virtual void Update() = 0;
};

class IAppleSigninSdk {
 public:
  virtual ~IAppleSigninSdk() = default;
  virtual bool IsCurrentPlatformSupported() const = 0;
  virtual std::shared_ptr<IAppleAuthManager> CreateManager(std::shared_ptr<PayloadDeserializer> payloadDeserializer) = 0;
};

// The plug-in in use: a fresh FakeAppleSigninSdk (platform unsupported) unless replaced.
class AppleSigninSdk {
 public:
  static std::shared_ptr<IAppleSigninSdk> Get();
  // None restores a fresh stand-in.
  static void Set(std::shared_ptr<IAppleSigninSdk> sdk);
};

}  // namespace bc::sdk::apple_signin
