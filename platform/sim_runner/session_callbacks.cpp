/*
 * Keeps the process-wide list of callback components and the stored reconnect record. Components
 * enter the list in their constructor and leave it in their destructor, which gives the runner its
 * calling order without any explicit registration.
 */
#include "platform/sim_runner/session_callbacks.h"

#include <algorithm>

#include "platform/core/statics.h"

namespace bc::fw {
namespace {

// Built on first use, so it exists whenever a component's constructor reaches it.
std::vector<SessionCallbacks*>& Registry() {
  static std::vector<SessionCallbacks*> registry;
  return registry;
}

std::optional<ReconnectInformation>& StoredReconnect() {
  static std::optional<ReconnectInformation> stored;
  return stored;
}

const core::StaticReset kResetCallbacks{"fw.SessionCallbacks", [] { Registry().clear(); },
                                         core::MovesState(Registry)};
const core::StaticReset kResetReconnect{"fw.ReconnectInformation", [] { StoredReconnect().reset(); },
                                         core::MovesState(StoredReconnect)};

}  // namespace

SessionCallbacks::SessionCallbacks() { Registry().push_back(this); }

SessionCallbacks::~SessionCallbacks() {
  auto& registry = Registry();
  // Remove keeps the order of the remaining entries, which the creation-order promise depends on.
  registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
}

std::vector<SessionCallbacks*> SessionCallbacks::Live() {
  // A separate list, so a component created during a callback cannot invalidate the caller's loop;
  // it is first called on the next pass.
  std::vector<SessionCallbacks*> live;
  for (SessionCallbacks* callbacks : Registry()) {
    if (!callbacks->IsDestroyed()) live.push_back(callbacks);
  }
  return live;
}

void ReconnectInformation::Store(ReconnectInformation info) { StoredReconnect() = std::move(info); }

std::optional<ReconnectInformation> ReconnectInformation::Load() { return StoredReconnect(); }

void ReconnectInformation::Reset() { StoredReconnect().reset(); }

const DefaultConfigs& DefaultConfigs::Get() {
  static const DefaultConfigs configs;
  return configs;
}

}  // namespace bc::fw
