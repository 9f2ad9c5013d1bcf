/*
 * Gives three kinds of enemy an aimed shot, each with its own trigger: a full turn charge, each
 * start-turn section, or the enemy's death. They share one helper that takes the target's position
 * at that moment, works out the damage from the enemy's total attack and hands the order on to be
 * spawned. The row and multiplier come from the enemy's value columns.
 */
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/enemies/kinds/enemy_shot.h"
#include "sim/enemies/kinds/kind_charges.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

using kinds::EnemyShot;
using kinds::EnemyValues;
using kinds::KindFrame;

// Fires row `row` from the shot position at `target`, aimed at it.
EntityRef FireAt(fw::Frame& f, EntityRef enemy, EntityRef target, std::int32_t row, FP multiplier, bool scaled) {
  const auto* to = KindFrame::PositionOf(f, target);
  // A target without a transform gives no point to aim at, so nothing is fired.
  if (to == nullptr) return EntityRef::None();
  const FP ta = KindFrame::TotalAttack(f, f.Get<EnemyModel>(enemy));
  kinds::EnemyShotOrder order{.RowId = row,
                              .Attacker = enemy,
                              .Departure = EnemyShot::ShotPosition(f, enemy),
                              .Destination = *to,
                              .Target = target,
                              .IsSpawnEffect = false,
                              .Damage = FP::_0};
  // With total attack 10, row damage 1.5 and multiplier 2 the scaled shot does 30 and the unscaled
  // one 15.
  return EnemyShot::Fire(f, order, [&](FP rowDamage) { return scaled ? (ta * rowDamage) * multiplier : ta * rowDamage; });
}

}  // namespace

bool E_000002::UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const { return kinds::KindCharges::RangedCharge(f, enemy); }

bool E_000002::Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const {
  auto& m = f.Get<EnemyModel>(enemy);
  // RangedCharge sets index 1 in the init hook; at any other index the skill is done at once.
  if (m.CurPatternIndex != FP::_1) return true;
  const auto values = EnemyValues::Of(m.Id);
  FireAt(f, enemy, m.Target, values.Int(EnemyValues::B), values.Fp(EnemyValues::C), true);
  const auto* at = KindFrame::PositionOf(f, enemy);
  const auto* to = KindFrame::PositionOf(f, m.Target);
  // The path shows the direction between the two bodies, without the shot offset.
  if (at != nullptr && to != nullptr) f.RaiseEvent(EventEnemyProjectilePathOn{enemy, (*to - *at).Normalized()});
  auto& model = f.Get<EnemyModel>(enemy);
  // Leaving index 1 keeps a further call in the same section from firing again, and index 0 with a
  // zero count lets RangedCharge start over.
  model.CurPatternIndex = FP::_0;
  model.Tmp_ConditionValue = FP::_0;
  return true;
}

bool E_000002::UpdateMoveSectionInit(fw::Frame& f, EntityRef enemy) const {
  f.RaiseEvent(EventEnemyProjectilePathOff{enemy});
  return true;
}

bool E_000002::UpdateEnemyBattleSectionInit(fw::Frame& f, EntityRef enemy) const {
  f.Get<EnemyModel>(enemy).IsEnemySkillCasting = false;
  return true;
}

bool E_000003::UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const {
  kinds::OncePerStartTurn::Open(f, enemy);
  return true;
}

bool E_000003::Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const {
  // There is no charge here: the enemy fires on the first call of each section that the init hook
  // has opened.
  if (!kinds::OncePerStartTurn::Take(f, enemy)) return true;
  const auto values = EnemyValues::Of(f.Get<EnemyModel>(enemy).Id);
  // Aims at the battle's current character, not at the enemy's stored target.
  FireAt(f, enemy, BattleFrame::Of(f).GetCurrentCharacterEntity(), values.Int(EnemyValues::B), values.Fp(EnemyValues::C), true);
  return true;
}

void E_000004::UpdateEnemyDeath(fw::Frame& f, EntityRef enemy) const {
  const auto values = EnemyValues::Of(f.Get<EnemyModel>(enemy).Id);
  // The row comes from ValueA here. The multiplier of 1 goes unused because the shot is not
  // scaled.
  FireAt(f, enemy, BattleFrame::Of(f).GetCurrentCharacterEntity(), values.Int(EnemyValues::A), FP::_1, false);
}

}  // namespace bc::sim
