/*
 * Runs an enemy that places areas at the start of its turn, activates them in battle, resets spent
 * ones at turn end and removes them when it dies. Placing is a walk of two timed phases kept in
 * the model's timers, and it returns false until both are over.
 */
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/enemy_areas.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/enemies/kinds/kind_charges.h"
#include "sim/enemies/kinds/kind_phase.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

using kinds::EnemyValues;
using kinds::KindPhase;

constexpr std::int32_t kPlaceEffect = 4;

}  // namespace

bool E_000010::UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const { return kinds::KindCharges::Charge(f, enemy); }

bool E_000010::Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const {
  auto& m = f.Get<EnemyModel>(enemy);
  if (m.CurPatternIndex != FP::_1) return true;
  if (KindPhase::Busy(f, m.Timer_ValueA, FP::_0_50, [&] { f.RaiseEvent(EventMoveCameraToEntity{enemy}); })) return false;
  const bool placing = KindPhase::Busy(f, m.Timer_ValueB, FP::_1, [&] {
    f.RaiseEvent(EventEnemyAttack{enemy});
    f.RaiseEvent(EventEnemyAttackEnd{enemy});
    // The map view is requested before the areas are placed, so its event precedes those that
    // placing may raise.
    f.RaiseEvent(EventMapShowCamera{true});
    const auto values = EnemyValues::Of(m.Id);
    kinds::EnemyAreas::Place(f, enemy, values.Int(EnemyValues::B), values.Int(EnemyValues::C));
    f.RaiseEvent(EventPlayEffect{kPlaceEffect});
  });
  if (placing) return false;
  KindPhase::Resolved(m);
  return true;
}

// The result of Activate is passed on as the walk's finished flag.
bool E_000010::Skill_EnemyBattle(fw::Frame& f, EntityRef enemy) const { return kinds::EnemyAreas::Activate(f, enemy); }

bool E_000010::UpdateTurnEnd(fw::Frame& f, EntityRef enemy) const { return kinds::EnemyAreas::ResetSpent(f, enemy); }

// Called from Die while the enemy entity still exists, so its areas do not outlive it.
void E_000010::UpdateEnemyDeath(fw::Frame& f, EntityRef enemy) const { kinds::EnemyAreas::RemoveAll(f, enemy); }

}  // namespace bc::sim
