#pragma once

#include <functional>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/value_types.h"

namespace bc::sim::kinds {

// The timed phases of a kind's skill, kept in the enemy's phase timers
// (phase 1 to 4 in Timer_ValueA to Timer_ValueD).
struct KindPhase {
  // One phase: entered when its timer is unset (the timer starts for
  // `seconds` and `onEnter` runs once); answers whether it still runs, so
  // the hook answers false (not done) while it does.
  static bool Busy(fw::Frame& f, FrameTimer& timer, FP seconds, const std::function<void()>& onEnter = {});
  // Phases 1 and 2 of a skill resolved after the control section: once both
  // have run, the counter and their timers are cleared and the skill waits
  // in pattern 2. True when done.
  static bool Telegraph(fw::Frame& f, EnemyModel& m, FP first, const std::function<void()>& onFirst, FP second,
                        const std::function<void()>& onSecond);
  // The skill is over: idle again (pattern 0, no count, no phase timer
  // running) and no longer casting.
  static void Resolved(EnemyModel& m);
};

}  // namespace bc::sim::kinds
