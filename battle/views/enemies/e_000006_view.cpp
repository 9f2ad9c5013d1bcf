/*
 * Asks for one path line per shot when the enemy's skill range is switched on, and returns them
 * all when it is switched off. Shot count and length come from the enemy's value row, and
 * ShotDegrees spreads the directions evenly around the circle.
 */
#include "battle/views/enemies/e_000006_view.h"

#include "battle/views/enemies/preview_source.h"
#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/fp/fp_vector2.h"
#include "sim/state/tools.h"

namespace bc::battle {

std::vector<fw::FP> E_000006_View::ShotDegrees(int count) {
  std::vector<fw::FP> degrees;
  if (count <= 0) return degrees;
  // A count of 8 gives a step of 45 and directions 45, 90 and so on up to 360. The return above
  // also keeps this division away from zero.
  const fw::FP step = fw::FP(360) / fw::FP(count);
  degrees.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) degrees.push_back(fw::FP(45) + fw::FP(i) * step);
  return degrees;
}

void E_000006_View::EnemySkillRangeOn(const fw::Frame& frame, const sim::EventEnemySkillRangeOn& event) {
  if (!IsOwn(event.EnemyRef)) return;
  const PreviewSource source = PreviewSource::Of(*this, frame);
  if (source.values == nullptr) return;
  const data::EnemyValueTable& row = *source.values;
  // The sim reads its tables through the same conversion; a negative
  // length turns every line round.
  const fw::FP length = sim::Tools::ConvertToFP(row.ValueC);
  for (const fw::FP degrees : ShotDegrees(static_cast<int>(row.ValueB))) {
    fw::FP sin;
    fw::FP cos;
    fw::FPMath::SinCos(degrees * fw::FP::Deg2Rad, sin, cos);
    // Normalizing keeps the sign of the length but not its size, so lengths 2 and 6 give the same
    // direction.
    const fw::FPVector2 direction = (fw::FPVector2(cos, sin) * length).Normalized();
    if (PSObject* line = SpawnPathLine(source.frame, direction, nullptr, gameObject().position())) {
      skillRangeList.emplace_back(line);
    }
  }
}

void E_000006_View::EnemySkillRangeOff(const fw::Frame& /*frame*/, const sim::EventEnemySkillRangeOff& event) {
  if (!IsOwn(event.EnemyRef)) return;
  ReturnAll(skillRangeList);
}

}  // namespace bc::battle
