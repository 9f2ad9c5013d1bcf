/*
 * Fetches the device identifier through a provider and caches it in a mutex-guarded state shared
 * by the process.
 */
#include "support/device_id/velmora_uuid.h"

#include <mutex>

#include "platform/core/statics.h"
#include "platform/engine/device.h"

namespace bc::support {
namespace {

struct State {
  std::mutex mutex;
  VelmoraUuidProviderImpl provider;
  std::string cached;
};

State& GetState() {
  static State state;
  static core::StaticReset reset{"support.VelmoraUUID", [] {
                                   std::lock_guard lock(GetState().mutex);
                                   GetState().cached.clear();
                                 },
                                 core::MovesMembers(GetState, &State::cached)};
  return state;
}

}  // namespace

std::string VelmoraUuidProviderImpl::GetVelmoraUuid() { return engine::Device::UniqueIdentifier(); }

std::string VelmoraUUID::GetUniqueId() {
  auto& state = GetState();
  // Held across the provider call, so threads racing on the first request ask one at a time and
  // the later ones find the cached answer. The returned copy is also made under it.
  std::lock_guard lock(state.mutex);
  // An empty answer is not kept, so the next call asks again.
  if (state.cached.empty()) state.cached = state.provider.GetVelmoraUuid();
  return state.cached;
}

}  // namespace bc::support
