#include "auth/apple/credential_utils.h"

#include <exception>
#include <stdexcept>

#include "platform/core/json.h"
#include "platform/crypto/base64.h"
#include "platform/sdk/signin/apple/apple_signin_sdk.h"
#include "support/log/package_loggers.h"

namespace bc::auth::apple::CredentialUtils {

namespace {

// The bytes read as UTF-8, each invalid sequence replaced by U+FFFD.
std::string Utf8Text(std::string bytes) {
  const std::string quoted = core::Json(std::move(bytes)).dump(-1, ' ', false, core::Json::error_handler_t::replace);
  return core::ParseJson(quoted).get<std::string>();
}

std::string Utf8Text(const sdk::apple_signin::TokenBytes& bytes) {
  if (!bytes || bytes->empty()) return {};
  return Utf8Text(std::string(bytes->begin(), bytes->end()));
}

}  // namespace

std::string ExtractIdToken(const sdk::apple_signin::IAppleIDCredential& credential) {
  return Utf8Text(credential.IdentityToken());
}

std::string ExtractAuthorizationCode(const sdk::apple_signin::IAppleIDCredential& credential) {
  return Utf8Text(credential.AuthorizationCode());
}

std::string ExtractAudience(const std::string& idToken) {
  try {
    const auto dot = idToken.find('.');
    if (dot == std::string::npos) throw std::invalid_argument("no payload");
    const auto end = idToken.find('.', dot + 1);
    const std::string payload = idToken.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1);
    const auto bytes = crypto::Base64Decode(Base64UrlToStdBase64(payload));
    if (!bytes) throw std::invalid_argument("bad Base64");
    const core::Json json = core::ParseJson(Utf8Text(std::string(bytes->begin(), bytes->end())));
    std::string aud;
    core::ReadField(json, "aud", aud);
    return aud;
  } catch (const std::exception&) {
    // The reason alone: the token is a secret and parser messages quote their input.
    support::AppleSignInVLog::Warning("Invalid idToken, could not extract audience");
    return {};
  }
}

std::string Base64UrlToStdBase64(const std::string& text) {
  std::string standard = text;
  for (char& c : standard) {
    if (c == '-') c = '+';
    if (c == '_') c = '/';
  }
  if (standard.size() % 4 != 0) standard.append(4 - standard.size() % 4, '=');
  return standard;
}

}  // namespace bc::auth::apple::CredentialUtils
