#pragma once

#include <string_view>

#include "battle/views/enemies/ordered_facing_enemy_view.h"

namespace bc::battle {

// A chain's tail: faces its target each frame, drawn at its place in the chain.
class E_000009_View final : public OrderedFacingEnemyView {
 public:
  static constexpr std::string_view kTypeName = "E_000009_View";
};

}  // namespace bc::battle
