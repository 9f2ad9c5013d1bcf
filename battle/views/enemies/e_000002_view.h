#pragma once

#include <string_view>

#include "battle/views/enemies/casting_enemy_view.h"

namespace bc::battle {

// The aimed shooter: a casting notice and a pose that waits for the heroes.
class E_000002_View final : public CastingEnemyView {
 public:
  static constexpr std::string_view kTypeName = "E_000002_View";
};

}  // namespace bc::battle
