/*
 * Runs skill phases off timers in the enemy model: an unset timer is a phase not yet entered, a
 * set one that has run out is a phase passed. Callers ask again on each pass and get true or false
 * for the moment.
 */
#include "sim/enemies/kinds/kind_phase.h"

namespace bc::sim::kinds {

bool KindPhase::Busy(fw::Frame& f, FrameTimer& timer, FP seconds, const std::function<void()>& onEnter) {
  if (!timer.IsSet()) {
    timer = FrameTimer::FromSeconds(f, seconds);
    if (onEnter) onEnter();
  }
  return timer.IsRunning(f);
}

bool KindPhase::Telegraph(fw::Frame& f, EnemyModel& m, FP first, const std::function<void()>& onFirst, FP second,
                          const std::function<void()>& onSecond) {
  // The timer stays set after running out, so a later call falls through to the second phase
  // instead of starting the first again.
  if (Busy(f, m.Timer_ValueA, first, onFirst)) return false;
  if (Busy(f, m.Timer_ValueB, second, onSecond)) return false;
  m.Tmp_ConditionValue = FP::_0;
  m.Timer_ValueA.Reset();
  m.Timer_ValueB.Reset();
  m.CurPatternIndex = FP::_2;
  return true;
}

void KindPhase::Resolved(EnemyModel& m) {
  m.CurPatternIndex = FP::_0;
  m.Tmp_ConditionValue = FP::_0;
  m.Timer_ValueA.Reset();
  m.Timer_ValueB.Reset();
  m.Timer_ValueC.Reset();
  m.Timer_ValueD.Reset();
  m.IsEnemySkillCasting = false;
}

}  // namespace bc::sim::kinds
