/*
 * Places the plum range locally and adds blades to it from the pool. Blades are children of the
 * range, so they move and turn with it.
 */
#include "battle/views/plum_skill_range_controller.h"

#include "battle/effects/ps_object_pool_manager.h"
#include "platform/engine/scene/game_object.h"

namespace bc::battle {

void PlumSkillRangeController::SetPosition(const engine::Vector3& position) {
  gameObject().transform().localPosition = position;
}

void PlumSkillRangeController::AddPlumRangeChild(float degrees) {
  PSObjectPoolManager* pools = PSObjectPoolManager::instance();
  if (pools == nullptr) return;
  PSObject* blade = pools->SpawnObject(kChildKey, gameObject().position(), kNoRotation, &gameObject(), 0, false);
  if (blade == nullptr) return;
  engine::Transform& placement = blade->gameObject().transform();
  // Centres the blade on the range before turning it, so blades differ only in their angle.
  placement.localPosition = {};
  placement.TurnAboutForward(degrees);
  placement.localScale = {1, 1, 1};
}

}  // namespace bc::battle
