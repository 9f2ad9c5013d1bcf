/*
 * Turns a critical attack on an enemy into a wave around it: the enemies overlapping a circle of
 * radius ValueB each take a hit worth the current player's Attack times ValueA.
 */
#include "platform/sim_framework/physics2d/physics2d.h"
#include "sim/abilities/ability_kinds.h"
#include "sim/abilities/ability_support.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {

void CA_000036::UpdateCriticalAttack(fw::Frame& frame, PlayerSkillData& d, EntityRef enemyRef) const {
  auto& f = BattleFrame::Of(frame);
  if (enemyRef.IsNone()) return;
  const auto centre = AbilitySupport::PositionOf(f, enemyRef);
  if (!centre) return;
  // Radius and damage factor come from this copy, so a hit that changes the entry cannot alter the
  // rest of the wave.
  const PlayerSkillData entry = d;
  const auto hits = fw::Physics2D::OverlapCircle(f, *centre, entry.ValueB, Tools::GetMask(MaskType::Enemy));
  f.RaiseEvent(EventSpawnCriticalWaveEffect{.SpawnPos = *centre, .Radius = entry.ValueB});
  for (const auto& hit : hits) {
    if (!f.Has<EnemyModel>(hit.Entity)) continue;
    // A plain hit, so the wave sets off no further waves.
    DamageInfo wave;
    wave.IsCritical = false;
    // An Attack of 200 with ValueA 0.5 gives 100 damage per enemy.
    wave.DamageValue = f.GetTotalStat(f.GetCurrentPlayerRef(), ETotalStat::Attack) * entry.ValueA;
    EnemyModelOps::TakeDamage(f, hit.Entity, wave, entry.MPlayerRef, f.GetCurrentCharacterEntity());
  }
}

}  // namespace bc::sim
