/*
 * Adds a caster's buff rates to the living enemies around it, leaving out the caster itself.
 */
#include "sim/enemies/kinds/ally_buff.h"

#include "platform/sim_framework/physics2d/physics2d.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim::kinds {

void AllyBuff::Apply(fw::Frame& f, EntityRef caster) const {
  const auto* at = KindFrame::PositionOf(f, caster);
  if (at == nullptr) return;
  for (const auto& hit : fw::Physics2D::OverlapCircle(f, *at, Radius, Tools::GetMask(MaskType::Enemy))) {
    if (hit.Entity == caster || !KindFrame::IsLivingEnemy(f, hit.Entity)) continue;
    // Rates add up over repeated casts: two buffs of 0.25 take a rate of 1 to 1.5. The maximum
    // health rate also heals, through AddEnemyStat.
    EnemyModelOps::AddEnemyStat(f, hit.Entity, AttackRate, EStat::AttackRate);
    EnemyModelOps::AddEnemyStat(f, hit.Entity, MaxHealthRate, EStat::MaxHealthRate);
    EnemyModelOps::AddEnemyStat(f, hit.Entity, MoveSpeedRate, EStat::MoveSpeedRate);
    f.RaiseEvent(EventEnemyBuffE12{hit.Entity});
  }
}

}  // namespace bc::sim::kinds
