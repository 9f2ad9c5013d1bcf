#pragma once

#include <string>

namespace bc::sdk::apple_signin {
class IAppleIDCredential;
}

namespace bc::auth::apple::CredentialUtils {

// The credential's identity token / authorization code bytes as UTF-8; empty when absent.
std::string ExtractIdToken(const sdk::apple_signin::IAppleIDCredential& credential);
std::string ExtractAuthorizationCode(const sdk::apple_signin::IAppleIDCredential& credential);
// The "aud" claim of the token's payload, unverified; empty (with a warning) when unreadable.
std::string ExtractAudience(const std::string& idToken);
// "-" → "+", "_" → "/", then "=" padding to a multiple of four.
std::string Base64UrlToStdBase64(const std::string& text);

}  // namespace bc::auth::apple::CredentialUtils
