#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/scene/component.h"

namespace bc::engine {

// A frame-stepped routine: one call per step, true while it has more to do.
// A step function rather than a coroutine keeps a routine's state in plain
// captures that a test can read, and stopping it needs no frame teardown.
using Routine = std::function<bool()>;

// Names a started routine; the empty handle names none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// A component that runs routines. StartRoutine takes the first step at once;
// the later steps run once per frame in the routines phase (StepAll),
// starting with the frame after. A routine ends when its step returns false
// or raises (the error goes to the unhandled-error handler), when it is
// stopped, or for good once its host is destroyed or stops being live (its
// object deactivated), at that moment.
class RoutineHost : public Component {
 public:
  // Starting on an object inactive in the hierarchy is an invalid operation.
  RoutineHandle StartRoutine(Routine routine);
  // Stopping a routine that is not running, or runs on another host, does nothing.
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;

  // One step of every routine running when the call begins, in start order.
  static void StepAll();

 private:
  void OnEngineDisable() final { StopAllRoutines(); }
};

}  // namespace bc::engine
