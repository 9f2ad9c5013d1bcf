#include "platform/engine/scene/component_updates.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/async/unhandled_error.h"
#include "platform/core/statics.h"

namespace bc::engine {

namespace {

std::vector<ObjectRef<Component>>& Registered() {
  static std::vector<ObjectRef<Component>> registered;
  return registered;
}

const core::StaticReset reset_updates{"engine.component_updates", [] { Registered().clear(); },
                                     core::MovesState(Registered)};

template <typename Hook>
void RunPass(Hook hook) {
  auto& registered = Registered();
  // Components created by a hook are appended and wait for the next pass.
  const std::size_t count = registered.size();
  bool any_gone = false;
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = registered[i].Get();
    if (component == nullptr) {
      any_gone = true;
      continue;
    }
    if (!component->IsStarted() || !component->IsLive()) continue;
    try {
      hook(*component);
    } catch (...) {
      async::ReportUnhandledError(std::current_exception());
    }
  }
  if (any_gone) {
    registered.erase(std::remove_if(registered.begin(), registered.end(), [](const auto& r) { return !r; }),
                     registered.end());
  }
}

}  // namespace

void ComponentUpdates::Register(Component& component) { Registered().emplace_back(&component); }

void ComponentUpdates::RunUpdates() {
  RunPass([](Component& component) { component.Update(); });
}

void ComponentUpdates::RunLateUpdates() {
  RunPass([](Component& component) { component.LateUpdate(); });
}

}  // namespace bc::engine
