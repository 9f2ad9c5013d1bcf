#pragma once

#include <string_view>

#include "battle/views/enemy_view.h"

namespace bc::battle {

// The area caster: its strike areas are entities with views of their own,
// so its skill-range events show nothing here.
class E_000010_View final : public EnemyView {
 public:
  static constexpr std::string_view kTypeName = "E_000010_View";
};

}  // namespace bc::battle
