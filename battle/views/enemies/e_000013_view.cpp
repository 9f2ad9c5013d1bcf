#include "battle/views/enemies/e_000013_view.h"

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/views/enemies/skill_range_placement.h"
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "sim/enemies/enemy_model.h"

namespace bc::battle {

std::vector<float> E_000013_View::FanOffsets(int count, float spread) {
  std::vector<float> offsets;
  for (int i = 0; i < count; ++i) {
    const int step = (i + 1) / 2;
    offsets.push_back(i % 2 == 1 ? -static_cast<float>(step) * spread : static_cast<float>(step) * spread);
  }
  return offsets;
}

void E_000013_View::EnemySkillRangeOn(const fw::Frame& frame, const sim::EventEnemySkillRangeOn& event) {
  if (!IsOwn(event.EnemyRef)) return;
  auto* pools = PSObjectPoolManager::instance();
  if (pools == nullptr) return;
  const fw::Frame* predicted = PredictedFrame();
  const fw::Frame& now = predicted != nullptr ? *predicted : frame;
  const auto* model = now.TryGet<sim::EnemyModel>(entityRef());
  if (model == nullptr) return;
  const auto row = data::TableLoader::GetTable<data::EnemyValueTable>(model->Id);
  if (row == nullptr) return;
  const engine::Vector3 origin = gameObject().position();
  const engine::Quaternion aim = TurnUpTo(DirectionToTarget(now, entityRef(), origin));
  for (const float offset : FanOffsets(static_cast<int>(row->ValueC), row->ValueD)) {
    auto* box = pools->SpawnObject<E_000013_BoxSkillRange>(kBoxKey, origin, kNoRotation, nullptr, 0, true);
    if (box == nullptr) continue;
    engine::Transform& placement = box->gameObject().transform();
    placement.localRotation = aim;
    placement.TurnAboutForward(offset);
    placement.localScale = {row->ValueF, row->ValueE, 0};
    skillRangeList.emplace_back(box);
  }
}

void E_000013_View::EnemySkillRangeOff(const fw::Frame& /*frame*/, const sim::EventEnemySkillRangeOff& event) {
  if (!IsOwn(event.EnemyRef)) return;
  // Each box gives itself back once its strike has played.
  for (auto& box : skillRangeList) {
    if (box) box->Play();
  }
  skillRangeList.clear();
}

}  // namespace bc::battle
