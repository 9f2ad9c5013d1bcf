#pragma once

#include <string_view>
#include <vector>

#include "battle/views/enemies/casting_enemy_view.h"
#include "battle/views/enemies/skill_range_list.h"
#include "platform/sim_framework/fp/fp.h"

namespace bc::battle {

// The radial volley: besides casting it previews each of its shots as a
// line from the enemy out to the first wall.
class E_000006_View final : public CastingEnemyView {
 public:
  static constexpr std::string_view kTypeName = "E_000006_View";

  SkillRangeList skillRangeList;

  // The shots' directions in degrees: 45 + i × 360 / count in fixed point,
  // none for a count below one.
  static std::vector<fw::FP> ShotDegrees(int count);

 protected:
  void EnemySkillRangeOn(const fw::Frame& frame, const sim::EventEnemySkillRangeOn& event) override;
  void EnemySkillRangeOff(const fw::Frame& frame, const sim::EventEnemySkillRangeOff& event) override;
};

}  // namespace bc::battle
