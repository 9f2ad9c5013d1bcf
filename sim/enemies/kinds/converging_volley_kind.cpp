/*
 * Shows an attack warning in the start-turn section, then fires one volley at the target with
 * numbers taken from the enemy's values. The projectiles are kept in the model's Entities list
 * until the move or time-out section begins, when their paths are turned off.
 */
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/converging_volley.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/enemies/kinds/kind_charges.h"
#include "sim/enemies/kinds/kind_phase.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/state/events.h"

namespace bc::sim {

using kinds::EnemyValues;

bool E_000011::UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const { return kinds::KindCharges::Charge(f, enemy); }

bool E_000011::Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const {
  auto& m = f.Get<EnemyModel>(enemy);
  // Outside pattern 1 there is nothing to wait for, and true lets the section go on.
  if (m.CurPatternIndex != FP::_1) return true;
  const bool telegraph = kinds::KindPhase::Busy(f, m.Timer_ValueA, kinds::EnemyTimes::Of(m.Id).A, [&] {
    f.RaiseEvent(EventEnemyAttack{enemy});
    f.RaiseEvent(EventEnemyAttackEnd{enemy});
    f.RaiseEvent(EventMoveCameraToEntity{enemy});
  });
  // False keeps the section waiting, so the code below is reached once the warning time has run
  // out.
  if (telegraph) return false;
  f.RaiseEvent(EventMoveCameraToEntity{m.Target});
  const auto values = EnemyValues::Of(m.Id);
  const kinds::ConvergingVolley volley{.Count = values.Int(EnemyValues::D),
                                       .RowId = values.Int(EnemyValues::B),
                                       .MinOffset = values.Fp(EnemyValues::E),
                                       .MaxOffset = values.Fp(EnemyValues::F),
                                       .DamageMultiplier = values.Fp(EnemyValues::C),
                                       .PlayEffect = true};
  volley.Fire(f, enemy, m.Entities);
  kinds::KindPhase::Resolved(m);
  return true;
}

bool E_000011::UpdateMoveSectionInit(fw::Frame& f, EntityRef enemy) const {
  // The time-out hook calls this one too. If both sections come, the second call finds an empty
  // list and raises nothing.
  kinds::ConvergingVolley::PathsOff(f, f.Get<EnemyModel>(enemy).Entities);
  return true;
}

}  // namespace bc::sim
