/*
 * Runs a boss that readies one of three patterns on one turn and plays it on a later one. The turn
 * count and CurPatternIndex choose the step: index 0 counts and readies, -1 waits with the pattern
 * drawn, 1 strikes and returns to 0. The drawn pattern is kept in Order from the ready step to the
 * strike, and afterwards so that the next draw can avoid it. What a pattern leaves behind is
 * handled by the later hooks: areas in battle and at turn end, volley paths at the start of the
 * move section.
 */
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/ally_buff.h"
#include "sim/enemies/kinds/converging_volley.h"
#include "sim/enemies/kinds/enemy_areas.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/enemies/kinds/kind_charges.h"
#include "sim/enemies/kinds/kind_phase.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

using kinds::EnemyValues;
using kinds::KindPhase;

// Lies outside the drawn range 0 to 2, so the first draw excludes nothing.
constexpr std::int32_t kNoPattern = -1;
constexpr std::int32_t kAreasPattern = 0;
constexpr std::int32_t kVolleyPattern = 1;
constexpr std::int32_t kBuffPattern = 2;

float Lookup(const std::map<std::string, float, std::less<>>& map, const char* clip) {
  const auto it = map.find(clip);
  // A clip that is not listed counts as 0 long.
  return it == map.end() ? 0.0f : it->second;
}

// Any of the three, but never the last one again.
std::int32_t DrawPattern(fw::Frame& f, std::int32_t last) {
  std::int32_t p = f.RNG.NextInclusive(0, 2);
  // Adding 1 or 2 modulo 3 reaches just the other two patterns: a repeated 2 becomes 3 % 3 = 0 or
  // 4 % 3 = 1. The second number is drawn only on a repeat, so the use of the shared generator
  // depends on the first.
  if (p == last) p = (p + f.RNG.NextInclusive(1, 2)) % 3;
  return p;
}

void PlayPattern(fw::Frame& f, EntityRef boss, EnemyModel& m) {
  const auto values = EnemyValues::Of(m.Id);
  // Plays what Ready stored in Order; a boss that has drawn nothing falls to the default and does
  // nothing.
  switch (m.Order) {
    case kAreasPattern:
      f.RaiseEvent(EventMapShowCamera{true});
      f.RaiseEvent(EventEnemyAttack{boss});
      f.RaiseEvent(EventEnemyAttackEnd{boss});
      kinds::EnemyAreas::Place(f, boss, values.Int(EnemyValues::B), values.Int(EnemyValues::C));
      return;
    case kVolleyPattern: {
      f.RaiseEvent(EventMoveCameraToEntity{m.Target});
      const kinds::ConvergingVolley volley{.Count = values.Int(EnemyValues::F),
                                           .RowId = values.Int(EnemyValues::D),
                                           .MinOffset = values.Fp(EnemyValues::G),
                                           .MaxOffset = values.Fp(EnemyValues::H),
                                           .DamageMultiplier = values.Fp(EnemyValues::E),
                                           .PlayEffect = false};
      // The same list is handed to PathsOff when the move section starts.
      volley.Fire(f, boss, m.Entities_2);
      return;
    }
    case kBuffPattern: {
      f.RaiseEvent(EventEnemyAttack{boss});
      f.RaiseEvent(EventEnemyAttackEnd{boss});
      const kinds::AllyBuff buff{.Radius = values.Fp(EnemyValues::I),
                                 .AttackRate = values.Fp(EnemyValues::J),
                                 .MaxHealthRate = values.Fp(EnemyValues::K),
                                 .MoveSpeedRate = values.Fp(EnemyValues::L)};
      buff.Apply(f, boss);
      return;
    }
    default: return;
  }
}

}  // namespace

FP E_000015::ClipLength(const char* clip) const { return Tools::ConvertToFP(Lookup(AnimationLengthDict, clip)); }

FP E_000015::ClipEvent(const char* clip) const { return Tools::ConvertToFP(Lookup(AnimationEventLengthDict, clip)); }

void E_000015::Init(fw::Frame& f, EntityRef enemy) const { f.Get<EnemyModel>(enemy).Order = kNoPattern; }

bool E_000015::UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const { return kinds::KindCharges::CycleCount(f, enemy); }

bool E_000015::Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const {
  const auto& m = f.Get<EnemyModel>(enemy);
  // The init hook has already counted this turn. With ValueA 4 the boss readies at count 3; the
  // next turn brings the count to 4 and the index to 1, and it strikes.
  if (m.CurPatternIndex == FP::_0 && m.Tmp_ConditionValue == EnemyValues::Of(m.Id).Fp(EnemyValues::A) - FP::_1) return Ready(f, enemy);
  if (m.CurPatternIndex == FP::_1) return Strike(f, enemy);
  return true;
}

bool E_000015::Ready(fw::Frame& f, EntityRef boss) const {
  auto& m = f.Get<EnemyModel>(boss);
  // Half a second for the camera comes before the clip. False holds the section until the next
  // call.
  if (KindPhase::Busy(f, m.Timer_ValueA, FP::_0_50, [&] { f.RaiseEvent(EventMoveCameraToEntity{boss}); })) return false;
  const bool readying = KindPhase::Busy(f, m.Timer_ValueB, ClipLength(kReadyClip), [&] {
    f.RaiseEvent(EventEnemyCasting{boss, true});
    // Drawn as the phase is entered, so the calls made while the clip runs keep the same pattern.
    m.Order = DrawPattern(f, m.Order);
  });
  if (readying) {
    // The flag limits the event to one per clip, on the first call at or after its moment. A
    // moment past the clip's end raises nothing, because this branch runs only during the clip.
    if (!m.IsAttackReadyAnimEvent && m.Timer_ValueB.ElapsedTime(f) >= ClipEvent(kReadyClip)) {
      m.IsAttackReadyAnimEvent = true;
      f.RaiseEvent(EventDeviVud_PatternReady{});
    }
    return false;
  }
  // Index -1 keeps Ready from starting again on a further call this turn, while CycleCount still
  // counts there.
  m.CurPatternIndex = FP::Minus_1;
  m.Timer_ValueA.Reset();
  m.Timer_ValueB.Reset();
  m.IsAttackReadyAnimEvent = false;
  m.IsEnemySkillWaiting = true;
  return true;
}

bool E_000015::Strike(fw::Frame& f, EntityRef boss) const {
  auto& m = f.Get<EnemyModel>(boss);
  if (KindPhase::Busy(f, m.Timer_ValueC, FP::_0_50, [&] { f.RaiseEvent(EventMoveCameraToEntity{boss}); })) return false;
  const bool striking = KindPhase::Busy(f, m.Timer_ValueD, ClipLength(kStrikeClip), [&] {
    f.RaiseEvent(EventEnemyCasting{boss, false});
    f.RaiseEvent(EventEnemyAttack{boss});
    f.RaiseEvent(EventEnemyAttackEnd{boss});
    // The pattern takes effect as the clip starts; the rest of the phase only waits for the clip
    // to end.
    PlayPattern(f, boss, m);
  });
  if (striking) {
    if (!m.IsAttackAnimEvent && m.Timer_ValueD.ElapsedTime(f) >= ClipEvent(kStrikeClip)) {
      m.IsAttackAnimEvent = true;
      f.RaiseEvent(EventDeviVud_PatternEnd{});
    }
    return false;
  }
  // Count and index go back together: a count left at ValueA would be passed on the next turn
  // without a match, and the boss would not charge again.
  m.Tmp_ConditionValue = FP::_0;
  m.CurPatternIndex = FP::_0;
  m.Timer_ValueC.Reset();
  m.Timer_ValueD.Reset();
  m.IsAttackAnimEvent = false;
  m.IsEnemySkillWaiting = false;
  return true;
}

bool E_000015::Skill_EnemyBattle(fw::Frame& f, EntityRef enemy) const { return kinds::EnemyAreas::Activate(f, enemy); }

bool E_000015::UpdateTurnEnd(fw::Frame& f, EntityRef enemy) const { return kinds::EnemyAreas::ResetSpent(f, enemy); }

bool E_000015::UpdateMoveSectionInit(fw::Frame& f, EntityRef enemy) const {
  kinds::ConvergingVolley::PathsOff(f, f.Get<EnemyModel>(enemy).Entities_2);
  return true;
}

}  // namespace bc::sim
