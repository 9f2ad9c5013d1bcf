#include "backend/services/account/account_manager_builder.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "auth/providers/sign_in_with_apple_auth_provider.h"
#include "auth/providers/sign_in_with_google_auth_provider.h"
#include "auth/providers/sign_in_with_guest_auth_provider.h"
#include "backend/core/connection/connector.h"
#include "backend/core/connection/nimbrel_client.h"
#include "backend/services/account/auth_token_provider_adapter.h"
#include "platform/async/timer_service.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "support/config/velmora_config_asset.h"

namespace bc::backend {

namespace {

struct AgentSlot {
  std::mutex mutex;
  std::shared_ptr<auth::AuthAgent> agent;
};

// Swapped per client like the auth package's own default agent, which it
// must always match.
AgentSlot& Slot() {
  static AgentSlot slot;
  static const core::StaticReset reset{"backend.DefaultAuthAgent",
                                       [] {
                                         std::lock_guard lock(Slot().mutex);
                                         Slot().agent.reset();
                                       },
                                       core::MovesMembers(Slot, &AgentSlot::agent)};
  return slot;
}

}  // namespace

AccountManagerBuilder::AccountManagerBuilder() : gameId_(support::VelmoraConfigAsset::GameId()) {}

BuilderStepForAuthProviderRegistration AccountManagerBuilder::UseVelmoraAuthServerHandler() {
  return BuilderStepForAuthProviderRegistration(*this);
}

std::shared_ptr<AccountManager> AccountManagerBuilder::Build() {
  using DefaultAuthAgent = BuilderStepForAuthProviderRegistration::DefaultAuthAgent;
  DefaultAuthAgent::ThrowIfInvalidState();
  auto agent = DefaultAuthAgent::Instance();
  // Reconnects take the account id and fresh id tokens from the same agent.
  auto connector = std::make_unique<Connector>(std::make_shared<AuthTokenProviderAdapter>(agent),
                                               async::TimerService::Default());
  auto client = std::make_shared<NimbrelClient>(std::move(connector));
  return std::make_shared<AccountManager>(std::move(client), std::move(agent));
}

BuilderStepForAuthProviderRegistration::BuilderStepForAuthProviderRegistration(AccountManagerBuilder builder)
    : accountManagerBuilder_(builder) {
  Add(std::make_shared<auth::SignInWithGuestAuthProvider>());
}

BuilderStepForAuthProviderRegistration& BuilderStepForAuthProviderRegistration::UseSignInWithGoogle() {
  Add(std::make_shared<auth::SignInWithGoogleAuthProvider>());
  return *this;
}

BuilderStepForAuthProviderRegistration& BuilderStepForAuthProviderRegistration::UseSignInWithApple() {
  Add(std::make_shared<auth::SignInWithAppleAuthProvider>());
  return *this;
}

BuilderStepForAuthProviderRegistration& BuilderStepForAuthProviderRegistration::SetTokenStorageKeySuffix(
    std::string suffix) {
  tokenStorageKeySuffix_ = std::move(suffix);
  return *this;
}

AccountManagerBuilder BuilderStepForAuthProviderRegistration::CompleteAuthProviderRegistration() const {
  std::vector<std::shared_ptr<auth::IAuthProvider>> providers;
  for (const auto& [type, provider] : authProviderDict_) providers.push_back(provider);
  DefaultAuthAgent::InitIfNeed(std::make_shared<auth::AuthProviderRegistry>(std::move(providers)),
                               accountManagerBuilder_.GameId(), tokenStorageKeySuffix_.value_or(""));
  return accountManagerBuilder_;
}

void BuilderStepForAuthProviderRegistration::Add(std::shared_ptr<auth::IAuthProvider> provider) {
  std::string type = provider->PlatformType();
  const bool present = std::any_of(authProviderDict_.begin(), authProviderDict_.end(),
                                   [&type](const auto& entry) { return entry.first == type; });
  if (present) {
    throw core::InvalidOperationException("Auth provider with platform type " + type + " already exists.");
  }
  authProviderDict_.emplace_back(std::move(type), std::move(provider));
}

void BuilderStepForAuthProviderRegistration::DefaultAuthAgent::InitIfNeed(
    std::shared_ptr<auth::AuthProviderRegistry> registry, std::int32_t gameId, std::string keySuffix) {
  {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    // The first completed registration fixes the providers, game id and
    // token storage of the process; later ones are ignored.
    if (!slot.agent) slot.agent = auth::AuthAgent::Create(std::move(registry), gameId, std::move(keySuffix));
  }
  ThrowIfInvalidState();
}

void BuilderStepForAuthProviderRegistration::DefaultAuthAgent::ThrowIfInvalidState() {
  const auto held = Instance();
  // Checked first: asking the auth package for its default while none
  // exists would make one, and then no registration could ever pass.
  if (!held) throw core::InvalidOperationException("missing `CompleteAuthProviderRegistration` step");
  if (held != auth::AuthAgent::DefaultInstance()) throw core::InvalidOperationException("too many AuthAgent instance");
}

std::shared_ptr<auth::AuthAgent> BuilderStepForAuthProviderRegistration::DefaultAuthAgent::Instance() {
  auto& slot = Slot();
  std::lock_guard lock(slot.mutex);
  return slot.agent;
}

}  // namespace bc::backend
