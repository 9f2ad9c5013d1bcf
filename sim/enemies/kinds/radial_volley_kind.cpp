/*
 * Fires a ring of shots around an enemy from its start-turn skill when Tmp_ConditionValue equals
 * ValueA. The section's init hook has to run first, since it opens the flag that the skill takes
 * to act once. The skill range shown with the volley is hidden again when the move section starts,
 * and the casting flag is cleared when the battle section starts.
 */
#include "platform/sim_framework/fp/fp_math.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/enemies/kinds/enemy_shot.h"
#include "sim/enemies/kinds/kind_charges.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

using kinds::EnemyValues;

// Shot k of n flies out at 45 degrees plus k n-ths of a full turn, from
// `reach` beyond the enemy's centre to twice that.
void FireVolley(fw::Frame& f, EntityRef enemy, const EnemyValues& values) {
  const auto* at = kinds::KindFrame::PositionOf(f, enemy);
  if (at == nullptr) return;
  // Copied, so all shots share one centre whatever spawning projectiles does to the transform.
  const FPVector2 centre = *at;
  const FP ta = kinds::KindFrame::TotalAttack(f, f.Get<EnemyModel>(enemy));
  const FP count = values.Fp(EnemyValues::B);
  const FP reach = values.Fp(EnemyValues::C);
  // With ValueB 4 the step is 90 degrees and the shots leave at 45, 135, 225 and 315.
  const FP step = FP(360) / count;
  for (std::int32_t k = 0; k < values.Int(EnemyValues::B); ++k) {
    const FP radians = (FP(45) + FP(k) * step) * FP::Deg2Rad;
    const FPVector2 d = FPVector2(fw::FPMath::Cos(radians), fw::FPMath::Sin(radians)).Normalized();
    // With a reach of 2 the shot starts 2 from the centre and heads for a point 4 from it. It has
    // no target entity, so the two points alone give its direction.
    kinds::EnemyShotOrder order{.RowId = values.Int(EnemyValues::D),
                                .Attacker = enemy,
                                .Departure = centre + d * reach,
                                .Destination = centre + FP::_2 * (d * reach),
                                .Target = EntityRef::None(),
                                .IsSpawnEffect = false,
                                .Damage = FP::_0};
    // Fire replaces the order's zero damage with this product; total attack 10 and row damage 1.5
    // give 15.
    kinds::EnemyShot::Fire(f, order, [&](FP rowDamage) { return ta * rowDamage; });
  }
}

}  // namespace

bool E_000006::UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const {
  kinds::OncePerStartTurn::Open(f, enemy);
  return kinds::KindCharges::RangedCharge(f, enemy);
}

bool E_000006::Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const {
  // Later calls in the same section answer done at once, so they add nothing to the count.
  if (!kinds::OncePerStartTurn::Take(f, enemy)) return true;
  auto& m = f.Get<EnemyModel>(enemy);
  const auto values = EnemyValues::Of(m.Id);
  m.Tmp_ConditionValue += FP::_1;
  if (m.Tmp_ConditionValue != values.Fp(EnemyValues::A)) return true;
  m.Tmp_ConditionValue = FP::_0;
  FireVolley(f, enemy, values);
  f.RaiseEvent(EventEnemyAttack{enemy});
  f.RaiseEvent(EventEnemySkillRangeOn{enemy});
  f.RaiseEvent(EventEnemyAttackEnd{enemy});
  return true;
}

bool E_000006::UpdateMoveSectionInit(fw::Frame& f, EntityRef enemy) const {
  f.RaiseEvent(EventEnemySkillRangeOff{enemy});
  return true;
}

bool E_000006::UpdateEnemyBattleSectionInit(fw::Frame& f, EntityRef enemy) const {
  f.Get<EnemyModel>(enemy).IsEnemySkillCasting = false;
  return true;
}

}  // namespace bc::sim
