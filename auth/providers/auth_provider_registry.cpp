#include "auth/providers/auth_provider_registry.h"

#include <typeinfo>

#include "platform/core/errors.h"
#include "support/settings_asset/gloam_type.h"

namespace bc::auth {
namespace {

using ProviderList = std::vector<std::pair<std::string, std::shared_ptr<IAuthProvider>>>;

// Works on its own copy of the list, so a registry dropped while the
// sign-outs run leaves nothing dangling.
async::Task<bool> RevokeAll(ProviderList providers, async::CancellationToken ct) {
  bool success = true;
  for (const auto& [platformType, provider] : providers) {
    // Named first: GCC 12 may destroy the temporaries of a co_await expression twice.
    auto revoking = provider->TryRevokeAuthenticateAsync(ct);
    if (!co_await revoking) success = false;
  }
  co_return success;
}

// Holds the provider until its task ends: the registry's owner may drop it
// during a long sign-in, and the provider's coroutine still runs on it.
template <typename T>
async::Task<T> KeepingAlive(std::shared_ptr<IAuthProvider> provider, async::Task<T> task) {
  const auto keep = std::move(provider);
  auto result = co_await task;
  co_return result;
}

}  // namespace

AuthProviderRegistry::AuthProviderRegistry(std::vector<std::shared_ptr<IAuthProvider>> providers) {
  for (auto& provider : providers) ValidateAndRegister(std::move(provider));
}

async::Task<PlatformAuthenticateResult> AuthProviderRegistry::AuthenticateAsync(
    std::string_view platformType, std::shared_ptr<IAuthExtraData> extraData, async::CancellationToken ct) {
  // The provider is found, and an unknown type fails, at the call itself.
  auto provider = GetAuthProvider(platformType);
  auto signingIn = provider->AuthenticateAsync(std::move(extraData), std::move(ct));
  return KeepingAlive(std::move(provider), std::move(signingIn));
}

async::Task<bool> AuthProviderRegistry::TryRevokeAuthenticationAsync(std::string_view platformType,
                                                                     async::CancellationToken ct) {
  auto provider = GetAuthProvider(platformType);
  auto revoking = provider->TryRevokeAuthenticateAsync(std::move(ct));
  return KeepingAlive(std::move(provider), std::move(revoking));
}

async::Task<bool> AuthProviderRegistry::TryRevokeAllAuthenticationsAsync(async::CancellationToken ct) {
  return RevokeAll(providers_, std::move(ct));
}

std::shared_ptr<IAuthProvider> AuthProviderRegistry::GetAuthProvider(std::string_view platformType) const {
  for (const auto& [registered, provider] : providers_) {
    if (registered == platformType) return provider;
  }
  throw core::ArgumentException("There is no auth-provider for " + std::string(platformType));
}

void AuthProviderRegistry::ValidateAndRegister(std::shared_ptr<IAuthProvider> provider) {
  // A missing provider would only crash at the first sign-in, far from the mistake.
  if (!provider) throw core::ArgumentNullException::ForParameter("provider");
  const IAuthProvider& added = *provider;
  std::string platformType = added.PlatformType();
  for (const auto& [registered, existing] : providers_) {
    const IAuthProvider& held = *existing;
    if (typeid(held) == typeid(added) || registered == platformType) {
      throw core::ArgumentException("The provider of type " + support::ShortTypeName(typeid(added)) +
                                    " is already registered.");
    }
  }
  providers_.emplace_back(std::move(platformType), std::move(provider));
}

}  // namespace bc::auth
