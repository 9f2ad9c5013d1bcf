#pragma once

#include <cstdint>
#include <string>

#include "battle/views/base_entity_view_component.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/fp/fp_vector2.h"

namespace bc::battle {

// Shows one hero: animations, name and bars, floating numbers, the turn
// timer, shield orbs, mana-full, death, ghost and hidden forms, the active
// skill's effect and the aim line the range view draws from it.
class CharacterView : public BaseEntityViewComponent {
 public:
  virtual void SetPlayerName(const std::string& name);
  virtual void SetLinkRangeActivate(bool active);
  // Dims the aim line while a wall is in the way.
  virtual void SetLinkRangeWallCheck_Alpha(bool wallInTheWay);
  // The aim line from the hero's position in `frame` back along the drag.
  virtual void UpdateLinkRange(const fw::Frame& frame, fw::FPVector2 dragDirection);
  // Faces the sprite left for 181..359 degrees, right for 0..180 and 360.
  virtual void SetSpriteFlip(std::int32_t angle);
};

}  // namespace bc::battle
