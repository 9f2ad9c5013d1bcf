#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "auth/providers/auth_provider.h"

namespace bc::auth {

// Platform type text → provider, in registration order; fixed once made.
class AuthProviderRegistry {
 public:
  AuthProviderRegistry() = default;
  // ArgumentException "The provider of type <class> is already registered."
  // for a second provider of the same class or platform type text.
  explicit AuthProviderRegistry(std::vector<std::shared_ptr<IAuthProvider>> providers);

  // ArgumentException "There is no auth-provider for <type>" at the call.
  async::Task<PlatformAuthenticateResult> AuthenticateAsync(std::string_view platformType,
                                                            std::shared_ptr<IAuthExtraData> extraData,
                                                            async::CancellationToken ct);
  async::Task<bool> TryRevokeAuthenticationAsync(std::string_view platformType, async::CancellationToken ct);
  // Asks every provider in order; false when any said false.
  async::Task<bool> TryRevokeAllAuthenticationsAsync(async::CancellationToken ct);

 private:
  std::shared_ptr<IAuthProvider> GetAuthProvider(std::string_view platformType) const;
  void ValidateAndRegister(std::shared_ptr<IAuthProvider> provider);

  std::vector<std::pair<std::string, std::shared_ptr<IAuthProvider>>> providers_;
};

}  // namespace bc::auth
