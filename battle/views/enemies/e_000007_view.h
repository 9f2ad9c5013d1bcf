#pragma once

#include <string_view>

#include "battle/views/enemies/facing_enemy_view.h"

namespace bc::battle {

// The chain's head: it turns toward its target each frame.
class E_000007_View final : public FacingEnemyView {
 public:
  static constexpr std::string_view kTypeName = "E_000007_View";
};

}  // namespace bc::battle
