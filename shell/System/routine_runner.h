#pragma once

#include <string_view>

#include "platform/engine/scene/routine_host.h"

namespace bc::shell {

// A place to run frame-stepped routines for code that is no component
// itself: one object kept across scene changes, made before the first scene
// (see system_start_up.h).
class RoutineRunner {
 public:
  static constexpr std::string_view kObjectName = "RoutineRunner";

  // Makes the kept object with its routine host; does nothing while one lives.
  static void Initialize();

  // Starting without a runner is an invalid operation.
  static engine::RoutineHandle StartRoutine(engine::Routine routine);
  static void StopRoutine(engine::RoutineHandle handle);

  // The runner's host; none before Initialize or once its object is gone.
  static engine::RoutineHost* Host();
};

}  // namespace bc::shell
