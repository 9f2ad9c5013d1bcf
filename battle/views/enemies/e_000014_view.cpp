/*
 * Places one box from the enemy toward its target when the skill range is switched on, and returns
 * it when the range is switched off. The box keeps the aim it got at that event.
 */
#include "battle/views/enemies/e_000014_view.h"

#include "battle/views/enemies/preview_source.h"
#include "battle/views/enemies/skill_range_placement.h"

namespace bc::battle {

void E_000014_View::EnemySkillRangeOn(const fw::Frame& frame, const sim::EventEnemySkillRangeOn& event) {
  if (!IsOwn(event.EnemyRef)) return;
  const PreviewSource source = PreviewSource::Of(*this, frame);
  if (source.values == nullptr) return;
  const engine::Vector3 origin = gameObject().position();
  const engine::Quaternion aim = TurnUpTo(DirectionToTarget(source.frame, entityRef(), origin));
  // The width is fixed, while the length comes from the enemy's value row.
  if (PSObject* box = SpawnMarker(kBoxKey, origin, aim, {kBoxWidth, source.values->ValueC, 0})) {
    skillRangeList.emplace_back(box);
  }
}

void E_000014_View::EnemySkillRangeOff(const fw::Frame& /*frame*/, const sim::EventEnemySkillRangeOff& event) {
  if (!IsOwn(event.EnemyRef)) return;
  ReturnAll(skillRangeList);
}

}  // namespace bc::battle
