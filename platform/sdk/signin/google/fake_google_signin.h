#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/signin/google/google_signin_sdk.h"

namespace bc::sdk::google_signin {

// The headless stand-in of the SDK's client: sign-ins are scripted or held
// for the driver, requests and flags journaled.
class FakeGoogleSignIn : public IGoogleSignIn {
 public:
  struct Script {
    // Held sign-ins wait for the driver; others finish at once with
    // `error` when set, else with `user`.
    bool hold = true;
    GoogleSignInUser user;
    std::exception_ptr error;
    // Raised by SignOut when set.
    std::exception_ptr sign_out_error;
  };

  Script script;

  std::shared_ptr<SignInOperation> SignIn() override;
  void SignOut() override;
  void EnableDebugLogging(bool enabled) override { debug_logging.push_back(enabled); }

  // Journal.
  int sign_in_calls = 0;
  int sign_out_calls = 0;
  std::vector<bool> debug_logging;
  // The installed configuration as each sign-in saw it (none when unset).
  std::vector<std::optional<GoogleSignInConfiguration>> configurations_at_sign_in;

 private:
  friend class GoogleSignInDriver;
  std::vector<std::shared_ptr<SignInOperation>> held_;
};

// What tests do to the stand-in: finish its held sign-ins.
class GoogleSignInDriver {
 public:
  explicit GoogleSignInDriver(FakeGoogleSignIn& client) : client_(client) {}

  std::size_t HeldCount() const;
  // Finish the oldest held sign-in.
  void Succeed(GoogleSignInUser user);
  void Fail(GoogleSignInStatusCode status, const std::string& message);
  void Fail(std::exception_ptr error);

 private:
  std::shared_ptr<SignInOperation> TakeOldest();
  FakeGoogleSignIn& client_;
};

}  // namespace bc::sdk::google_signin
