/*
 * On a normal attack that hit at least one enemy, notifies the owner's passive hooks and shows the
 * toast; a miss leaves without doing either.
 */
#include "sim/passives/passive_kinds.h"
#include "sim/passives/passive_support.h"
#include "sim/skills/event_system_container.h"

namespace bc::sim {

void CA_100006::UpdateNormalAttack(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList,
                                   const std::vector<EntityRef>&, const std::vector<EntityRef>&) const {
  if (hitEnemyList.empty()) return;
  EventSystemContainer::UpdateAll_PassiveSkill(f, e.MPlayerRef);
  PassiveSupport::Toast(f, e);
}

}  // namespace bc::sim
