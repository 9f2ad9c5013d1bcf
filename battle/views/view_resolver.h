#pragma once

#include <string>
#include <string_view>

#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"

namespace bc::battle {

// Which view template shows a simulation entity. Heroes share one view (it
// dresses itself by the hero's weapon) and so do their range entities;
// minions, projectiles and areas have a template per table row, named by
// the row's string id. An enemy kind whose view does more than the plain
// enemy view has its own template, named by the row's string id; the other
// kinds share the plain one, so it is written once. Everything else (walls, the map, section
// and bookkeeping entities) has no view.
struct ViewResolver {
  static constexpr std::string_view kCharacter = "battle/Views/Character";
  static constexpr std::string_view kCharacterRange = "battle/Views/CharacterRange";
  static constexpr std::string_view kEnemyFolder = "battle/Views/Enemy/";
  static constexpr std::string_view kPlainEnemy = "battle/Views/Enemy/EnemyView";
  static constexpr std::string_view kMinionFolder = "battle/Views/Minion/";
  static constexpr std::string_view kProjectileFolder = "battle/Views/Projectile/";
  static constexpr std::string_view kAreaFolder = "battle/Views/Area/";

  // The template path of the entity's view; empty when it has none (a row
  // id missing from its table included).
  static std::string Resolve(const fw::Frame& frame, fw::EntityRef entity);
};

}  // namespace bc::battle
