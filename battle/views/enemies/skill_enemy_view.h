#pragma once

#include <string_view>

#include "battle/views/enemies/casting_enemy_view.h"

namespace bc::battle {

// A skill-casting enemy with no preview of its own: the casting notice and
// the pose that waits for the heroes.
class SkillEnemyView final : public CastingEnemyView {
 public:
  static constexpr std::string_view kTypeName = "SkillEnemyView";
};

}  // namespace bc::battle
