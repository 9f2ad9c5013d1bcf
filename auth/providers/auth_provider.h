/*
 * Defines what the sign-in providers share: their type texts, the interface they implement and the
 * result they give back. A registry finds a provider by its type text, starts the sign-in on it
 * and passes the result on. Signing out goes the same way but answers just a bool.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"

namespace bc::auth {

// Platform type texts, compared exactly.
namespace PlatformTypeConst {
inline constexpr std::string_view SignInWithGuest = "SIGN_IN_WITH_GUEST";
inline constexpr std::string_view SignInWithGoogle = "SIGN_IN_WITH_GOOGLE";
inline constexpr std::string_view SignInWithApple = "SIGN_IN_WITH_APPLE";
inline constexpr std::string_view SignInWithKakaoGames = "SIGN_IN_WITH_KAKAO_GAMES";
inline constexpr std::string_view SignInWithFacebook = "SIGN_IN_WITH_FACEBOOK";
}  // namespace PlatformTypeConst

// Provider-specific extra input; callers pass none.
class IAuthExtraData {
 public:
  // Being polymorphic lets a provider dynamic_cast to its own kind of input.
  virtual ~IAuthExtraData() = default;
};

// What a platform sign-in gave.
struct PlatformAuthenticateResult {
  // False by default, so a default-made result reads as a failure without a message.
  bool Success = false;
  std::string PlatformType;
  std::string PlatformUserId;
  std::string Credentials;
  std::string ErrorMessage;

  PlatformAuthenticateResult() = default;
  // Success.
  PlatformAuthenticateResult(std::string platformType, std::string platformUserId, std::string credentials);
  // Failure.
  PlatformAuthenticateResult(std::string platformType, std::string errorMessage);

  std::string ToString() const;
  friend bool operator==(const PlatformAuthenticateResult&, const PlatformAuthenticateResult&) = default;
};

class IAuthProvider {
 public:
  virtual ~IAuthProvider() = default;
  // AuthProviderRegistry reads this once, when registering, and keeps it as the lookup key; a
  // second provider with the same text is refused.
  virtual std::string PlatformType() const = 0;
  // May suspend: the registry holds the provider until the returned task ends.
  virtual async::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData> extraData,
                                                                    async::CancellationToken ct) = 0;
  // True when signing out worked or there was nothing to do.
  virtual async::Task<bool> TryRevokeAuthenticateAsync(async::CancellationToken ct) = 0;
};

}  // namespace bc::auth
