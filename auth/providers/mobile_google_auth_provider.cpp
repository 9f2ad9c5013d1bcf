#include "auth/providers/mobile_google_auth_provider.h"

#include <exception>

#include "auth/providers/google_auth_credential_factory.h"
#include "auth/providers/google_signin_setting.h"
#include "platform/async/frame_waits.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/engine/application.h"
#include "platform/sdk/signin/google/google_signin_sdk.h"
#include "support/config/velmora_config.h"
#include "support/log/package_loggers.h"

namespace bc::auth {

namespace google = sdk::google_signin;

namespace {

constexpr const char* kMissingWebClientId =
    "WebClientId가 필요해요!, 해당 게임의 Google Cloud Platform Project > API 및 서비스 > 사용자 인증 정보 > OAuth 클라이언트 ID > Web Client의 클라이언트 ID값을 Assets/Velmora/Resources/GoogleSigninSetting.asset의 WebClientId필드에 기입해주세요.";

PlatformAuthenticateResult Failure(const std::string& message) {
  support::AuthVLog::Error(message);
  return PlatformAuthenticateResult(std::string(PlatformTypeConst::SignInWithGoogle), message);
}

}  // namespace

MobileGoogleAuthProvider::MobileGoogleAuthProvider()
    : setting_(GoogleSigninSetting::GetOrLoad()),
      _configuration(std::make_shared<google::GoogleSignInConfiguration>()) {
  _configuration->WebClientId = setting_ ? setting_->WebClientId() : std::string();
}

std::string MobileGoogleAuthProvider::PlatformType() const { return std::string(PlatformTypeConst::SignInWithGoogle); }

async::Task<PlatformAuthenticateResult> MobileGoogleAuthProvider::AuthenticateAsync(
    std::shared_ptr<IAuthExtraData> /*extraData*/, async::CancellationToken ct) {
  // Checked before anything is logged or started: without the id the SDK can
  // never issue a token the auth server accepts.
  if (_configuration->WebClientId.empty()) {
    return async::Task<PlatformAuthenticateResult>::FromException(
        std::make_exception_ptr(support::AuthVLog::Fatal(core::InvalidOperationException(kMissingWebClientId))));
  }
  return SignInAsync(std::move(ct));
}

async::Task<PlatformAuthenticateResult> MobileGoogleAuthProvider::SignInAsync(async::CancellationToken ct) {
  // One co_return after the awaits: GCC 12 mishandles a coroutine that
  // returns before its first suspension on one path and awaits on another.
  PlatformAuthenticateResult result;
  try {
    support::AuthVLog::Debug("Try Google Signin on Device....");
    if (google::GoogleSignIn::Configuration() == nullptr) google::GoogleSignIn::SetConfiguration(_configuration);
    const auto current = google::GoogleSignIn::Configuration();
    current->UseGameSignIn = false;
    current->RequestIdToken = true;

    const auto client = google::GoogleSignIn::DefaultInstance();
    client->EnableDebugLogging(!support::VelmoraConfig::Env::IsProduction());
    const auto signIn = client->SignIn();
    while (!signIn->IsCompleted()) {
      ct.ThrowIfCancellationRequested();
      auto frame = async::NextFrame();
      co_await frame;
    }
    const google::GoogleSignInUser user = signIn->Result();
    // The SDK would otherwise offer the same account silently next time;
    // the player chooses again at each sign-in.
    if (engine::Application::Platform() == engine::RuntimePlatform::Android) client->SignOut();
    result = PlatformAuthenticateResult(std::string(PlatformTypeConst::SignInWithGoogle), user.UserId,
                                        GoogleAuthCredentialFactory::Create(user.IdToken, _configuration->WebClientId));
  } catch (const google::SignInException& e) {
    result = Failure(core::Format("GoogleSignIn.SignInException::Status: {0}, Message: {1}",
                                  google::StatusName(e.Status()), e.what()));
  } catch (const std::exception& e) {
    result = Failure(e.what());
  }
  co_return result;
}

async::Task<bool> MobileGoogleAuthProvider::TryRevokeAuthenticateAsync(async::CancellationToken /*ct*/) {
  support::AuthVLog::Debug("Try Google sign-out on Device....");
  try {
    google::GoogleSignIn::DefaultInstance()->SignOut();
  } catch (const std::exception& e) {
    support::AuthVLog::Warning(std::string(core::ExceptionTypeName(e)) + ": " + e.what());
    return async::Task<bool>::FromResult(false);
  }
  return async::Task<bool>::FromResult(true);
}

}  // namespace bc::auth
