#include "sim/heroes/player_stats.h"
#include "sim/passives/passive_kinds.h"
#include "sim/passives/passive_support.h"
#include "sim/skills/event_system_container.h"

namespace bc::sim {

void CA_100008::UpdateNormalAttack(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList,
                                   const std::vector<EntityRef>&, const std::vector<EntityRef>&) const {
  if (hitEnemyList.empty()) {
    // Every stack comes off at once; the stack count is whole, so the
    // product takes back exactly what the stacks added.
    PlayerStats::AddPlayerWeaponStat(f, e.MPlayerRef, -(e.ValueA * e.Tmp_CondValue), EStat::AttackRate);
    e.Tmp_CondValue = FP::_0;
    return;
  }
  // One stack per hitting attack until the cap; at the cap nothing happens.
  if (!(e.Tmp_CondValue < e.ConditionValue)) return;
  PlayerStats::AddPlayerWeaponStat(f, e.MPlayerRef, e.ValueA, EStat::AttackRate);
  e.Tmp_CondValue += FP::_1;
  EventSystemContainer::UpdateAll_PassiveSkill(f, e.MPlayerRef);
  PassiveSupport::Toast(f, e);
}

}  // namespace bc::sim
