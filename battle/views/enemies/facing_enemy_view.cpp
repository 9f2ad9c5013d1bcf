/*
 * Turns the body toward its target on each view update: the predicted frame's TargetDirection
 * becomes a rotation, and its z angle picks flipX. Without a predicted frame or a model, the last
 * flip stays.
 */
#include "battle/views/enemies/facing_enemy_view.h"

#include "battle/views/enemies/skill_range_placement.h"
#include "battle/views/view_math.h"
#include "sim/enemies/enemy_model.h"

namespace bc::battle {

void FacingEnemyView::OnUpdateView() {
  EnemyView::OnUpdateView();
  const fw::Frame* predicted = PredictedFrame();
  if (predicted == nullptr) return;
  const auto* model = predicted->TryGet<sim::EnemyModel>(entityRef());
  if (model == nullptr) return;
  SetSpriteFlip(static_cast<int>(TurnUpTo(ToVector3(model->TargetDirection)).eulerAngles().z));
}

void FacingEnemyView::SetSpriteFlip(int degrees) {
  if (!monsterBodySprite) return;
  // The cast to int drops fractions, so 180.6 counts as 180 and no angle falls between the two
  // ranges.
  if ((degrees >= 0 && degrees <= 180) || degrees == 360) {
    monsterBodySprite->flipX = false;
  } else if (degrees >= 181 && degrees <= 359) {
    monsterBodySprite->flipX = true;
  }
}

}  // namespace bc::battle
