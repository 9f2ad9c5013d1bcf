#include "battle/views/enemies/e_000014_view.h"

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/views/enemies/skill_range_placement.h"
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "sim/enemies/enemy_model.h"

namespace bc::battle {

void E_000014_View::EnemySkillRangeOn(const fw::Frame& frame, const sim::EventEnemySkillRangeOn& event) {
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
  PSObject* box = pools->SpawnObject(kBoxKey, origin, kNoRotation, nullptr, 0, true);
  if (box == nullptr) return;
  engine::Transform& placement = box->gameObject().transform();
  placement.localRotation = TurnUpTo(DirectionToTarget(now, entityRef(), origin));
  placement.localScale = {kBoxWidth, row->ValueC, 0};
  skillRangeList.emplace_back(box);
}

void E_000014_View::EnemySkillRangeOff(const fw::Frame& /*frame*/, const sim::EventEnemySkillRangeOff& event) {
  if (!IsOwn(event.EnemyRef)) return;
  ReturnAll(skillRangeList);
}

}  // namespace bc::battle
