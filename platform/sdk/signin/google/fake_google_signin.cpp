/*
 * Simulates the sign-in client: SignIn returns an operation that is either finished from the
 * script at once or held. The driver finishes held operations oldest first, and the caller sees
 * the result through the shared operation.
 */
#include "platform/sdk/signin/google/fake_google_signin.h"

#include <stdexcept>
#include <utility>

namespace bc::sdk::google_signin {

std::shared_ptr<SignInOperation> FakeGoogleSignIn::SignIn() {
  ++sign_in_calls;
  const auto configuration = GoogleSignIn::Configuration();
  // Copies the configuration's value, so later changes to the shared object do not alter the
  // journal.
  configurations_at_sign_in.push_back(configuration ? std::optional(*configuration) : std::nullopt);
  auto operation = std::make_shared<SignInOperation>();
  // Holding takes precedence: with `hold` set, the scripted error and user are ignored.
  if (script.hold) {
    held_.push_back(operation);
  } else if (script.error) {
    operation->Fail(script.error);
  } else {
    operation->Complete(script.user);
  }
  return operation;
}

void FakeGoogleSignIn::SignOut() {
  ++sign_out_calls;
  if (script.sign_out_error) std::rethrow_exception(script.sign_out_error);
}

std::size_t GoogleSignInDriver::HeldCount() const { return client_.held_.size(); }

std::shared_ptr<SignInOperation> GoogleSignInDriver::TakeOldest() {
  // Finishing a sign-in when none is held raises logic_error and changes nothing.
  if (client_.held_.empty()) throw std::logic_error("No sign-in is held.");
  auto operation = client_.held_.front();
  client_.held_.erase(client_.held_.begin());
  return operation;
}

void GoogleSignInDriver::Succeed(GoogleSignInUser user) { TakeOldest()->Complete(std::move(user)); }

void GoogleSignInDriver::Fail(GoogleSignInStatusCode status, const std::string& message) {
  Fail(std::make_exception_ptr(SignInException(status, message)));
}

void GoogleSignInDriver::Fail(std::exception_ptr error) { TakeOldest()->Fail(std::move(error)); }

}  // namespace bc::sdk::google_signin
