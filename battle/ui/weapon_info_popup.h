#pragma once

#include "battle/scene/base_view.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"

namespace bc::battle {

// The details of the player's weapon.
class WeaponInfoPopup : public BaseView {
 public:
  // Fills the popup with `player`'s weapon as `frame` shows it, then shows it.
  virtual void Show(const fw::Frame& /*frame*/, fw::PlayerRef /*player*/) {}
};

}  // namespace bc::battle
