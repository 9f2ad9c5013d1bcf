#include "testsupport/recording_auth_provider.h"

#include <utility>

namespace bc::testsupport {

RecordingAuthProvider::RecordingAuthProvider(std::string platform_type, std::shared_ptr<AuthProviderCallLog> log)
    : platform_type_(std::move(platform_type)), log_(std::move(log)), result_(platform_type_, "", "") {}

void RecordingAuthProvider::SetResult(auth::PlatformAuthenticateResult result) { result_ = std::move(result); }

void RecordingAuthProvider::SetRevokeAnswer(bool answer) { revoke_answer_ = answer; }

void RecordingAuthProvider::FailAuthenticateWith(std::exception_ptr error) { authenticate_error_ = std::move(error); }

void RecordingAuthProvider::FailRevokeWith(std::exception_ptr error) { revoke_error_ = std::move(error); }

async::Task<auth::PlatformAuthenticateResult> RecordingAuthProvider::AuthenticateAsync(
    std::shared_ptr<auth::IAuthExtraData> /*extraData*/, async::CancellationToken /*ct*/) {
  ++authenticate_calls_;
  Log("authenticate");
  if (authenticate_error_) return async::Task<auth::PlatformAuthenticateResult>::FromException(authenticate_error_);
  return async::Task<auth::PlatformAuthenticateResult>::FromResult(result_);
}

async::Task<bool> RecordingAuthProvider::TryRevokeAuthenticateAsync(async::CancellationToken /*ct*/) {
  ++revoke_calls_;
  Log("revoke");
  if (revoke_error_) return async::Task<bool>::FromException(revoke_error_);
  return async::Task<bool>::FromResult(revoke_answer_);
}

void RecordingAuthProvider::Log(const char* call) {
  if (log_) log_->push_back(platform_type_ + " " + call);
}

}  // namespace bc::testsupport
