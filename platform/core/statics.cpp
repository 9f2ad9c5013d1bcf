/*
 * Keeps one process-wide list of named resets behind a mutex. Registration appends to it, the
 * reset run walks it in order, and the swap query copies out the entries that can be saved and
 * restored.
 */
#include "platform/core/statics.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace bc::core {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<detail::RegisteredStatic> registrations;
};

Registry& GetRegistry() {
  // Built on the first call, so a registration made while another source's statics are being
  // initialised finds it ready.
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterStaticReset(std::string_view name, std::function<void()> reset, StaticSwap swap) {
  auto& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  registry.registrations.push_back({std::string(name), std::move(reset), std::move(swap)});
}

void ResetAllStatics() {
  auto& registry = GetRegistry();
  std::vector<std::function<void()>> resets;
  {
    // The callbacks are copied under the lock and run after its release, so a reset may itself
    // register something without deadlock. An entry added meanwhile waits for the next run.
    std::lock_guard lock(registry.mutex);
    for (auto& registration : registry.registrations) resets.push_back(registration.reset);
  }
  for (auto& reset : resets) reset();
}

namespace detail {

std::vector<std::pair<std::size_t, RegisteredStatic>> SwappableStatics() {
  auto& registry = GetRegistry();
  std::vector<std::pair<std::size_t, RegisteredStatic>> found;
  std::lock_guard lock(registry.mutex);
  for (std::size_t i = 0; i < registry.registrations.size(); ++i) {
    const detail::RegisteredStatic& registration = registry.registrations[i];
    if (registration.swap) found.emplace_back(i, registration);
  }
  return found;
}

}  // namespace detail

}  // namespace bc::core
