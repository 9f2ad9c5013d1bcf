#pragma once

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

// The one place that ends objects: marks them destroyed, runs OnDestroy and
// unhooks them from the hierarchy. The memory is kept until the end of the
// frame, so a caller still inside a destroyed object's code stays safe.
class ObjectLifetime {
 public:
  static void DestroyNow(Object& object);
  // Fires the component's destroy token, if one was handed out.
  static void FireDestroyToken(Component& component);
  static void MarkStarted(Component& component) { component.started_ = true; }
  static void SetStartQueued(Component& component, bool queued) { component.start_queued_ = queued; }
  static bool IsStartQueued(const Component& component) { return component.start_queued_; }
};

}  // namespace bc::engine
