#include "platform/core/statics.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace bc::core {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::pair<std::string, std::function<void()>>> resets;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterStaticReset(std::string_view name, std::function<void()> reset) {
  auto& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  registry.resets.emplace_back(std::string(name), std::move(reset));
}

void ResetAllStatics() {
  auto& registry = GetRegistry();
  std::vector<std::function<void()>> resets;
  {
    std::lock_guard lock(registry.mutex);
    for (auto& [name, reset] : registry.resets) resets.push_back(reset);
  }
  for (auto& reset : resets) reset();
}

}  // namespace bc::core
