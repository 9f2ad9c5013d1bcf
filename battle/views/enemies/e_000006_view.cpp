#include "battle/views/enemies/e_000006_view.h"

#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/fp/fp_vector2.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/tools.h"

namespace bc::battle {

std::vector<fw::FP> E_000006_View::ShotDegrees(int count) {
  std::vector<fw::FP> degrees;
  if (count <= 0) return degrees;
  const fw::FP step = fw::FP(360) / fw::FP(count);
  degrees.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) degrees.push_back(fw::FP(45) + fw::FP(i) * step);
  return degrees;
}

void E_000006_View::EnemySkillRangeOn(const fw::Frame& frame, const sim::EventEnemySkillRangeOn& event) {
  if (!IsOwn(event.EnemyRef)) return;
  const fw::Frame* predicted = PredictedFrame();
  const fw::Frame& now = predicted != nullptr ? *predicted : frame;
  const auto* model = now.TryGet<sim::EnemyModel>(entityRef());
  if (model == nullptr) return;
  const auto row = data::TableLoader::GetTable<data::EnemyValueTable>(model->Id);
  if (row == nullptr) return;
  // The sim reads its tables through the same conversion; a negative
  // length turns every line round.
  const fw::FP length = sim::Tools::ConvertToFP(row->ValueC);
  for (const fw::FP degrees : ShotDegrees(static_cast<int>(row->ValueB))) {
    fw::FP sin;
    fw::FP cos;
    fw::FPMath::SinCos(degrees * fw::FP::Deg2Rad, sin, cos);
    const fw::FPVector2 direction = (fw::FPVector2(cos, sin) * length).Normalized();
    if (PSObject* line = SpawnPathLine(now, direction, nullptr, gameObject().position())) {
      skillRangeList.emplace_back(line);
    }
  }
}

void E_000006_View::EnemySkillRangeOff(const fw::Frame& /*frame*/, const sim::EventEnemySkillRangeOff& event) {
  if (!IsOwn(event.EnemyRef)) return;
  ReturnAll(skillRangeList);
}

}  // namespace bc::battle
