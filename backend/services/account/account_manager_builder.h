#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "auth/agent/auth_agent.h"
#include "auth/providers/auth_provider.h"
#include "auth/providers/auth_provider_registry.h"
#include "backend/services/account/account_manager.h"

namespace bc::backend {

class BuilderStepForAuthProviderRegistration;

// Builds account managers over the process's one auth agent:
// UseVelmoraAuthServerHandler, the sign-in providers,
// CompleteAuthProviderRegistration, then Build.
class AccountManagerBuilder {
 public:
  // The game id from the configuration.
  AccountManagerBuilder();

  std::int32_t GameId() const { return gameId_; }

  BuilderStepForAuthProviderRegistration UseVelmoraAuthServerHandler();
  // A new client and manager per call, all over the one agent.
  std::shared_ptr<AccountManager> Build();

 private:
  std::int32_t gameId_;
};

class BuilderStepForAuthProviderRegistration {
 public:
  // Starts with the guest provider.
  explicit BuilderStepForAuthProviderRegistration(AccountManagerBuilder builder);

  BuilderStepForAuthProviderRegistration& UseSignInWithGoogle();
  BuilderStepForAuthProviderRegistration& UseSignInWithApple();
  BuilderStepForAuthProviderRegistration& SetTokenStorageKeySuffix(std::string suffix);
  // Makes the process's agent on the first completed registration; later
  // registrations leave it as it is. Answers a copy of the builder the step
  // came from (it holds only the game id), so the chain may start from a
  // temporary builder and the answer never outlives what it refers to.
  AccountManagerBuilder CompleteAuthProviderRegistration() const;

  // The holder of the process's one auth agent (each client's own under a
  // client scope; reset between tests).
  class DefaultAuthAgent {
   public:
    // Makes the agent under the holder's lock when none is held yet.
    static void InitIfNeed(std::shared_ptr<auth::AuthProviderRegistry> registry, std::int32_t gameId,
                           std::string keySuffix);
    // Passes only when the held agent is the auth package's process default.
    static void ThrowIfInvalidState();
    // None until a registration has completed.
    static std::shared_ptr<auth::AuthAgent> Instance();
  };

 private:
  void Add(std::shared_ptr<auth::IAuthProvider> provider);

  // Platform type text → provider, in the order added (the guest first).
  std::vector<std::pair<std::string, std::shared_ptr<auth::IAuthProvider>>> authProviderDict_;
  // Its own copy: the builder may be gone by the time the step completes.
  AccountManagerBuilder accountManagerBuilder_;
  std::optional<std::string> tokenStorageKeySuffix_;
};

}  // namespace bc::backend
