#pragma once

#include "battle/views/enemies/facing_enemy_view.h"

namespace bc::battle {

// A chain segment: faces its target each frame and, so the segments overlap
// head over body over tail, draws at the sorting order of its place in the
// chain.
class OrderedFacingEnemyView : public FacingEnemyView {
 public:
  void OnActivate(const fw::Frame& frame) override;
};

}  // namespace bc::battle
