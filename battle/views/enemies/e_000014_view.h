#pragma once

#include <string_view>

#include "battle/views/enemies/skill_range_list.h"
#include "battle/views/enemy_view.h"

namespace bc::battle {

// The rusher: while it aims, a box marks its run toward its target.
class E_000014_View final : public EnemyView {
 public:
  static constexpr std::string_view kTypeName = "E_000014_View";
  static constexpr std::string_view kBoxKey = "Enemy_BoxSkillRange";
  // The marked run's width in world units.
  static constexpr float kBoxWidth = 2.5f;

  SkillRangeList skillRangeList;

 protected:
  void EnemySkillRangeOn(const fw::Frame& frame, const sim::EventEnemySkillRangeOn& event) override;
  void EnemySkillRangeOff(const fw::Frame& frame, const sim::EventEnemySkillRangeOff& event) override;
};

}  // namespace bc::battle
