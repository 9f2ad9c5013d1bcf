/*
 * Sets the body's sorting order from the model's Order at each activation, after the base
 * activation.
 */
#include "battle/views/enemies/ordered_facing_enemy_view.h"

#include "sim/enemies/enemy_model.h"

namespace bc::battle {

void OrderedFacingEnemyView::OnActivate(const fw::Frame& frame) {
  FacingEnemyView::OnActivate(frame);
  if (const auto* model = frame.TryGet<sim::EnemyModel>(entityRef())) SetSpriteOrder(model->Order);
}

}  // namespace bc::battle
