#pragma once

#include <functional>

#include "platform/engine/scene/component.h"

namespace bc::engine {

// The waiting delayed calls of every component (Component::Invoke). A call
// belongs to its component, not to the object's active state, so it still
// fires while the object is inactive and is dropped once the component dies.
class DelayedCalls {
 public:
  static void Schedule(Component& host, double due_time, std::function<void()> call);
  static void Cancel(const Component& host);
  static bool HasWaiting(const Component& host);
  // Runs, in due order (then scheduling order), every call due by `now`
  // whose component is alive; a call scheduled by one of them for `now` or
  // earlier waits for the next pass. A call's error goes to the
  // unhandled-error handler and the others still run.
  static void RunDue(double now);
};

}  // namespace bc::engine
