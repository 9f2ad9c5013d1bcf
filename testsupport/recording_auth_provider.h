#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "auth/providers/auth_provider.h"

namespace bc::testsupport {

// Calls of several fakes in the order they came, as "<platform type> authenticate"
// or "<platform type> revoke".
using AuthProviderCallLog = std::vector<std::string>;

// A sign-in provider for registry and agent tests: answers with a set record
// and a set sign-out answer, or fails its tasks with a set error, and counts
// the calls. The registry refuses two providers of one class, so a test that
// needs two fakes derives a class of its own from this one. Main thread only.
class RecordingAuthProvider : public auth::IAuthProvider {
 public:
  // Sign-ins succeed with (platform type, "", "") and sign-outs answer true
  // until set otherwise. `log`, when given, receives every call.
  explicit RecordingAuthProvider(std::string platform_type, std::shared_ptr<AuthProviderCallLog> log = nullptr);

  void SetResult(auth::PlatformAuthenticateResult result);
  void SetRevokeAnswer(bool answer);
  // From now on the task fails with `error`; null answers again.
  void FailAuthenticateWith(std::exception_ptr error);
  void FailRevokeWith(std::exception_ptr error);

  int AuthenticateCalls() const { return authenticate_calls_; }
  int RevokeCalls() const { return revoke_calls_; }

  std::string PlatformType() const override { return platform_type_; }
  async::Task<auth::PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<auth::IAuthExtraData> extraData,
                                                                  async::CancellationToken ct) override;
  async::Task<bool> TryRevokeAuthenticateAsync(async::CancellationToken ct) override;

 private:
  void Log(const char* call);

  const std::string platform_type_;
  const std::shared_ptr<AuthProviderCallLog> log_;
  auth::PlatformAuthenticateResult result_;
  bool revoke_answer_ = true;
  std::exception_ptr authenticate_error_;
  std::exception_ptr revoke_error_;
  int authenticate_calls_ = 0;
  int revoke_calls_ = 0;
};

}  // namespace bc::testsupport
