/*
 * Marks a fan of beams with boxes when the enemy starts to aim, and has them play their strike
 * when the range is switched off. The fan is laid out once, around the aim at the moment of the
 * event, and nothing here turns it afterwards.
 */
#include "battle/views/enemies/e_000013_view.h"

#include "battle/views/enemies/preview_source.h"
#include "battle/views/enemies/skill_range_placement.h"

namespace bc::battle {

std::vector<float> E_000013_View::FanOffsets(int count, float spread) {
  std::vector<float> offsets;
  for (int i = 0; i < count; ++i) {
    // The steps run 0, 1, 1, 2, 2 and odd indexes take the minus side: count 3 with spread 10
    // gives 0, -10, 10. An even count has one beam more on the minus side.
    const int step = (i + 1) / 2;
    offsets.push_back(i % 2 == 1 ? -static_cast<float>(step) * spread : static_cast<float>(step) * spread);
  }
  return offsets;
}

void E_000013_View::EnemySkillRangeOn(const fw::Frame& frame, const sim::EventEnemySkillRangeOn& event) {
  if (!IsOwn(event.EnemyRef)) return;
  const PreviewSource source = PreviewSource::Of(*this, frame);
  if (source.values == nullptr) return;
  const data::EnemyValueTable& row = *source.values;
  const engine::Vector3 origin = gameObject().position();
  const engine::Quaternion aim = TurnUpTo(DirectionToTarget(source.frame, entityRef(), origin));
  for (const float offset : FanOffsets(static_cast<int>(row.ValueC), row.ValueD)) {
    // The beam's turn about the box's own forward axis, after the aim.
    const engine::Quaternion turn = aim * engine::Quaternion::AngleAxis(offset, {0, 0, 1});
    PSObject* marker = SpawnMarker(kBoxKey, origin, turn, {row.ValueF, row.ValueE, 0});
    if (auto* box = dynamic_cast<E_000013_BoxSkillRange*>(marker)) skillRangeList.emplace_back(box);
  }
}

void E_000013_View::EnemySkillRangeOff(const fw::Frame& /*frame*/, const sim::EventEnemySkillRangeOff& event) {
  if (!IsOwn(event.EnemyRef)) return;
  // Each box gives itself back once its strike has played.
  for (auto& box : skillRangeList) {
    if (box) box->Play();
  }
  // Only the references are dropped, so the next aim starts with an empty list while these boxes
  // still play.
  skillRangeList.clear();
}

}  // namespace bc::battle
