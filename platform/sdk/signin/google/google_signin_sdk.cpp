/*
 * Implements the sign-in operation and the process-wide slots for configuration and client. An
 * operation goes from pending to finished once, under its own mutex, so one thread may finish it
 * while another polls. The slots share a single mutex, and the client is created on first request.
 * Both slots are emptied by the registered reset.
 */
#include "platform/sdk/signin/google/google_signin_sdk.h"

#include <stdexcept>
#include <utility>

#include "platform/core/statics.h"
#include "platform/sdk/signin/google/fake_google_signin.h"

namespace bc::sdk::google_signin {

namespace {

struct Slots {
  std::mutex mutex;
  std::shared_ptr<GoogleSignInConfiguration> configuration;
  std::shared_ptr<IGoogleSignIn> client;
};

// A function-local static is built on first use, so the slots are ready even when called during
// another file's static initialisation.
Slots& State() {
  static Slots slots;
  return slots;
}

const core::StaticReset reset_sdk{"sdk.google_signin", [] {
                                    auto& slots = State();
                                    std::lock_guard lock(slots.mutex);
                                    slots.configuration.reset();
                                    slots.client.reset();
                                  }};

}  // namespace

std::string StatusName(GoogleSignInStatusCode status) {
  switch (status) {
    case GoogleSignInStatusCode::SuccessCached: return "SuccessCached";
    case GoogleSignInStatusCode::Success: return "Success";
    case GoogleSignInStatusCode::ApiNotConnected: return "ApiNotConnected";
    case GoogleSignInStatusCode::Canceled: return "Canceled";
    case GoogleSignInStatusCode::Interrupted: return "Interrupted";
    case GoogleSignInStatusCode::InvalidAccount: return "InvalidAccount";
    case GoogleSignInStatusCode::Timeout: return "Timeout";
    case GoogleSignInStatusCode::DeveloperError: return "DeveloperError";
    case GoogleSignInStatusCode::InternalError: return "InternalError";
    case GoogleSignInStatusCode::NetworkError: return "NetworkError";
    case GoogleSignInStatusCode::Error: return "Error";
  }
  // Reached by values cast from outside the list: 42 gives "42". With no default case, compilers
  // can warn when a new enumerator is not handled.
  return std::to_string(static_cast<int>(status));
}

bool SignInOperation::IsCompleted() const {
  std::lock_guard lock(mutex_);
  return completed_;
}

bool SignInOperation::IsFaulted() const {
  std::lock_guard lock(mutex_);
  return completed_ && error_ != nullptr;
}

GoogleSignInUser SignInOperation::Result() const {
  std::lock_guard lock(mutex_);
  if (!completed_) throw std::logic_error("The sign-in has not finished.");
  // The stored error is rethrown on each call and the user is returned by copy, so Result may be
  // called repeatedly.
  if (error_) std::rethrow_exception(error_);
  return user_;
}

std::exception_ptr SignInOperation::Error() const {
  std::lock_guard lock(mutex_);
  // Null both while pending and after success; IsCompleted tells the two apart.
  return error_;
}

bool SignInOperation::Complete(GoogleSignInUser user) {
  std::lock_guard lock(mutex_);
  // The first finish wins: after Complete, a later Fail returns false and leaves the user in
  // place, and the reverse holds too.
  if (completed_) return false;
  completed_ = true;
  user_ = std::move(user);
  return true;
}

bool SignInOperation::Fail(std::exception_ptr error) {
  std::lock_guard lock(mutex_);
  if (completed_) return false;
  completed_ = true;
  // A null error is replaced with a generic one, because IsFaulted and Result recognise failure by
  // a non-null error_.
  error_ = error ? std::move(error) : std::make_exception_ptr(std::runtime_error("The sign-in failed."));
  return true;
}

std::shared_ptr<GoogleSignInConfiguration> GoogleSignIn::Configuration() {
  auto& slots = State();
  std::lock_guard lock(slots.mutex);
  // Hands out the shared object itself, not a copy; the lock covers the pointer, not the fields
  // read through it afterwards.
  return slots.configuration;
}

void GoogleSignIn::SetConfiguration(std::shared_ptr<GoogleSignInConfiguration> configuration) {
  auto& slots = State();
  std::lock_guard lock(slots.mutex);
  slots.configuration = std::move(configuration);
}

std::shared_ptr<IGoogleSignIn> GoogleSignIn::DefaultInstance() {
  auto& slots = State();
  std::lock_guard lock(slots.mutex);
  // Creating under the lock makes concurrent first callers receive the same client.
  if (slots.client == nullptr) slots.client = std::make_shared<FakeGoogleSignIn>();
  return slots.client;
}

void GoogleSignIn::SetDefaultInstance(std::shared_ptr<IGoogleSignIn> client) {
  auto& slots = State();
  std::lock_guard lock(slots.mutex);
  slots.client = std::move(client);
}

}  // namespace bc::sdk::google_signin
