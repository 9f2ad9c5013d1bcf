/*
 * Runs the start-of-turn skill of an enemy that buffs its neighbours. The walk has three timed
 * phases: camera move, cast, buff. Progress lives in the model's timers, so each call starts from
 * the top, passes the phases already done and returns false while one is running.
 */
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/ally_buff.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/enemies/kinds/kind_charges.h"
#include "sim/enemies/kinds/kind_phase.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

using kinds::EnemyValues;
using kinds::KindPhase;

constexpr std::int32_t kCastEffect = 5;
constexpr std::int32_t kBuffEffect = 6;

}  // namespace

bool E_000012::UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const { return kinds::KindCharges::Charge(f, enemy); }

bool E_000012::Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const {
  auto& m = f.Get<EnemyModel>(enemy);
  // Any other pattern index means no cast this turn, so the walk is finished at once.
  if (m.CurPatternIndex != FP::_1) return true;
  const auto times = kinds::EnemyTimes::Of(m.Id);
  if (KindPhase::Busy(f, m.Timer_ValueA, times.A, [&] { f.RaiseEvent(EventMoveCameraToEntity{enemy}); })) return false;
  const bool casting = KindPhase::Busy(f, m.Timer_ValueB, times.B, [&] {
    f.RaiseEvent(EventEnemyAttack{enemy});
    f.RaiseEvent(EventEnemyAttackEnd{enemy});
    f.RaiseEvent(EventPlayEffect{kCastEffect});
  });
  if (casting) return false;
  const bool buffing = KindPhase::Busy(f, m.Timer_ValueC, times.C, [&] {
    // The buff's numbers come from the enemy's value columns: B is the radius, C to E the three
    // rates.
    const auto values = EnemyValues::Of(m.Id);
    const kinds::AllyBuff buff{.Radius = values.Fp(EnemyValues::B),
                               .AttackRate = values.Fp(EnemyValues::C),
                               .MaxHealthRate = values.Fp(EnemyValues::D),
                               .MoveSpeedRate = values.Fp(EnemyValues::E)};
    buff.Apply(f, enemy);
    f.RaiseEvent(EventPlayEffect{kBuffEffect});
  });
  if (buffing) return false;
  // Reached only when all three phases are over; an earlier return leaves the skill unresolved for
  // the next call.
  KindPhase::Resolved(m);
  return true;
}

}  // namespace bc::sim
