#pragma once

#include "platform/engine/scene/component.h"

namespace bc::engine {

// Every component in creation order, for the per-frame Update and
// LateUpdate. Only a started, live component gets them; one created during
// a pass is first updated in the next pass. An error a component raises goes
// to the unhandled-error handler and the others still run.
class ComponentUpdates {
 public:
  static void Register(Component& component);
  static void RunUpdates();
  static void RunLateUpdates();
};

}  // namespace bc::engine
