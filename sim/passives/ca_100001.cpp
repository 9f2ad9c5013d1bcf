/*
 * Raises the owner's critical rate buff when an attack hits exactly the required number of
 * enemies, and reports success or failure.
 */
#include "sim/heroes/player_stats.h"
#include "sim/passives/passive_kinds.h"
#include "sim/passives/passive_support.h"
#include "sim/skills/event_system_container.h"

namespace bc::sim {

void CA_100001::UpdateEnemyHit(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList) const {
  const FP hits = FP::FromInt(static_cast<std::int64_t>(hitEnemyList.size()));
  // With a condition of 3, four hits fail; a positive ValueB skips the count altogether.
  if (e.ValueB > FP::_0 || hits == e.ConditionValue) {
    PassiveSupport::Toast(f, e);
    PlayerStats::AddPlayerBuffStat(f, e.MPlayerRef, e.ValueA, "CriticalRate");
    EventSystemContainer::UpdateAll_PassiveSkill(f, e.MPlayerRef);
  } else {
    EventSystemContainer::UpdateAll_PassiveSkillFail(f, e.MPlayerRef);
  }
}

}  // namespace bc::sim
