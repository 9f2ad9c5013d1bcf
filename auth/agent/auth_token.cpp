#include "auth/agent/auth_token.h"

#include <exception>
#include <functional>

#include "auth/agent/jwt.h"
#include "platform/core/record_text.h"
#include "support/log/package_loggers.h"
#include "support/log/string_extensions.h"

namespace bc::auth {

using Log = support::AuthVLog;

namespace {

// Claims above 0 are seconds since the Unix epoch; anything else, or a token
// that cannot be read, means no known time.
core::DateTime ClaimTime(const std::optional<std::string>& token, std::int64_t JwtPayload::*claim) {
  try {
    const std::int64_t seconds = ExtractJwtPayload(token.value_or("")).*claim;
    if (seconds <= 0) return AuthToken::InfiniteTime();
    return core::DateTime::UnixEpoch() + core::TimeSpan::FromSeconds(seconds);
  } catch (const std::exception& e) {
    Log::Verbose(e.what());
    return AuthToken::InfiniteTime();
  }
}

bool IsExpiringWithin(const core::DateTime& expiry, const core::DateTime& utcNow, core::TimeSpan span) {
  if (expiry == AuthToken::InfiniteTime()) return false;
  try {
    return expiry - utcNow <= span;
  } catch (const std::exception& e) {
    Log::Error(std::string("Error checking token expiration: ") + e.what());
    return true;
  }
}

// Shows whether a token is there and how long it is, never its text.
std::string Masked(const std::optional<std::string>& token) {
  if (!token) return "";
  return "***(" + std::to_string(token->size()) + ")";
}

void ReadText(const core::Json& json, const char* key, std::optional<std::string>& out) {
  out.reset();
  if (!json.is_object()) return;
  auto it = json.find(key);
  if (it != json.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

core::DateTime AuthToken::InfiniteTime() { return core::DateTime::MaxValue(core::DateTimeKind::Utc); }

std::string AuthToken::AccountId() const {
  try {
    return ExtractJwtPayload(accessToken.value_or("")).sub;
  } catch (const std::exception& e) {
    Log::Verbose(e.what());
    return "";
  }
}

bool AuthToken::CanReissue() const {
  return !support::IsBlank(accessToken.value_or("")) && !support::IsBlank(refreshToken.value_or(""));
}

core::DateTime AuthToken::AccessTokenExpiredAt() const { return ClaimTime(accessToken, &JwtPayload::exp); }
core::DateTime AuthToken::IdTokenExpiredAt() const { return ClaimTime(idToken, &JwtPayload::exp); }
core::DateTime AuthToken::AccessTokenIssuedAt() const { return ClaimTime(accessToken, &JwtPayload::iat); }
core::DateTime AuthToken::IdTokenIssuedAt() const { return ClaimTime(idToken, &JwtPayload::iat); }

bool AuthToken::IsAccessTokenExpiringWithin(core::DateTime utcNow, core::TimeSpan span) const {
  return IsExpiringWithin(AccessTokenExpiredAt(), utcNow, span);
}

bool AuthToken::IsIdTokenExpiringWithin(core::DateTime utcNow, core::TimeSpan span) const {
  return IsExpiringWithin(IdTokenExpiredAt(), utcNow, span);
}

std::string AuthToken::ToString() const {
  return core::RecordText("AuthToken")
      .Member("accessToken", Masked(accessToken))
      .Member("refreshToken", Masked(refreshToken))
      .Member("idToken", Masked(idToken))
      .Finish();
}

void to_json(core::Json& json, const AuthToken& token) {
  const auto text = [](const std::optional<std::string>& value) { return value ? core::Json(*value) : core::Json(); };
  json = core::Json::object();
  json["accessToken"] = text(token.accessToken);
  json["refreshToken"] = text(token.refreshToken);
  json["idToken"] = text(token.idToken);
}

// Lenient: a member that is missing, null or not a text reads as absent.
void from_json(const core::Json& json, AuthToken& token) {
  ReadText(json, "accessToken", token.accessToken);
  ReadText(json, "refreshToken", token.refreshToken);
  ReadText(json, "idToken", token.idToken);
}

}  // namespace bc::auth
