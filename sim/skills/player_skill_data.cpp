/*
 * Registers the two skill components, each with a removal hook that gives its entity list back to
 * the frame; the TryResolveList check comes first, so FreeList is called only for a list that
 * resolves.
 */
#include "sim/skills/player_skill_data.h"

#include "platform/sim_framework/ecs/frame.h"

namespace bc::sim {

void AddSkillComponents(fw::Schema& schema) {
  fw::ComponentHooks<PlayerSkill> skillHooks;
  skillHooks.OnRemoved = [](fw::Frame& f, EntityRef, PlayerSkill& c) {
    if (f.TryResolveList(c.PlayerSkillDataList)) f.FreeList(c.PlayerSkillDataList);
  };
  schema.AddComponent<PlayerSkill>("PlayerSkill", skillHooks);
  fw::ComponentHooks<PlayerSkillData> dataHooks;
  dataHooks.OnRemoved = [](fw::Frame& f, EntityRef, PlayerSkillData& c) {
    if (f.TryResolveList(c.ActiveEntityList)) f.FreeList(c.ActiveEntityList);
  };
  schema.AddComponent<PlayerSkillData>("PlayerSkillData", dataHooks);
}

}  // namespace bc::sim
