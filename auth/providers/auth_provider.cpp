/*
 * Builds and prints sign-in results. The argument count picks the outcome: three texts make a
 * success, two a failure, and the fields of the other outcome stay empty. Nothing checks the
 * texts, so a success may carry empty ones.
 */
#include "auth/providers/auth_provider.h"

#include <utility>

#include "platform/core/record_text.h"

namespace bc::auth {

PlatformAuthenticateResult::PlatformAuthenticateResult(std::string platformType, std::string platformUserId,
                                                       std::string credentials)
    : Success(true),
      PlatformType(std::move(platformType)),
      PlatformUserId(std::move(platformUserId)),
      Credentials(std::move(credentials)) {}

PlatformAuthenticateResult::PlatformAuthenticateResult(std::string platformType, std::string errorMessage)
    : Success(false), PlatformType(std::move(platformType)), ErrorMessage(std::move(errorMessage)) {}

// Masks the credentials but still shows whether there were any: "***" when set, empty otherwise.
std::string PlatformAuthenticateResult::ToString() const {
  // The credentials carry the platform's id token, and text forms end up in log lines.
  return core::RecordText("PlatformAuthenticateResult")
      .Member("Success", Success)
      .Member("PlatformType", PlatformType)
      .Member("PlatformUserId", PlatformUserId)
      .Member("Credentials", Credentials.empty() ? "" : "***")
      .Member("ErrorMessage", ErrorMessage)
      .Finish();
}

}  // namespace bc::auth
