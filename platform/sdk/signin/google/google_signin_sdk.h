#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/errors.h"

namespace bc::sdk::google_signin {

// The SDK's status of a finished sign-in.
enum class GoogleSignInStatusCode : int {
  SuccessCached = -1,
  Success = 0,
  ApiNotConnected = 1,
  Canceled = 2,
  Interrupted = 3,
  InvalidAccount = 4,
  Timeout = 5,
  DeveloperError = 6,
  InternalError = 7,
  NetworkError = 8,
  Error = 9,
};

// The status's name ("Canceled"); a value outside the list as its number.
std::string StatusName(GoogleSignInStatusCode status);

// How the SDK signs in; one is installed process-wide.
struct GoogleSignInConfiguration {
  std::string WebClientId;
  bool UseGameSignIn = false;
  bool RequestIdToken = false;
};

// The account a sign-in gave.
struct GoogleSignInUser {
  std::string UserId;
  std::string IdToken;
};

// A sign-in that ended with a status from the SDK.
class SignInException : public core::Exception {
 public:
  SignInException(GoogleSignInStatusCode status, const std::string& message)
      : core::Exception(message), status_(status) {}
  GoogleSignInStatusCode Status() const noexcept { return status_; }
  std::string_view TypeName() const noexcept override { return "SignInException"; }

 private:
  GoogleSignInStatusCode status_;
};

// A started sign-in, polled by the caller until it has finished. Finished
// from any thread; read from the caller's.
class SignInOperation {
 public:
  bool IsCompleted() const;
  bool IsFaulted() const;
  // The signed-in user; raises the sign-in's error, or std::logic_error while pending.
  GoogleSignInUser Result() const;
  std::exception_ptr Error() const;

  // Both return false when the operation had already finished.
  bool Complete(GoogleSignInUser user);
  bool Fail(std::exception_ptr error);

 private:
  mutable std::mutex mutex_;
  bool completed_ = false;
  GoogleSignInUser user_;
  std::exception_ptr error_;
};

// The SDK's client.
class IGoogleSignIn {
 public:
  virtual ~IGoogleSignIn() = default;
  // Shows the account chooser under the current configuration.
  virtual std::shared_ptr<SignInOperation> SignIn() = 0;
  virtual void SignOut() = 0;
  virtual void EnableDebugLogging(bool enabled) = 0;
};

// The SDK's process-wide state: its configuration and its default client.
class GoogleSignIn {
 public:
  // None until one is installed.
  static std::shared_ptr<GoogleSignInConfiguration> Configuration();
  static void SetConfiguration(std::shared_ptr<GoogleSignInConfiguration> configuration);
  // A fresh FakeGoogleSignIn (holding every sign-in) unless replaced.
  static std::shared_ptr<IGoogleSignIn> DefaultInstance();
  // None restores a fresh stand-in.
  static void SetDefaultInstance(std::shared_ptr<IGoogleSignIn> client);
};

}  // namespace bc::sdk::google_signin
