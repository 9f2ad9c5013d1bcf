#pragma once

#include "battle/views/enemy_view.h"

namespace bc::battle {

// An enemy whose body turns toward its target on every rendered frame, not
// only when the simulation says it turned (chain segments follow the head).
class FacingEnemyView : public EnemyView {
 public:
  void OnUpdateView() override;

  // Flips the body for a turn of `degrees` from world up: 0 to 180 and 360
  // face right, 181 to 359 face left, anything else leaves it as it is.
  void SetSpriteFlip(int degrees);
};

}  // namespace bc::battle
