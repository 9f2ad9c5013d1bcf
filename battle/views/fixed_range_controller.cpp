/*
 * Places the range relative to its parent, so the position passed must be local.
 */
#include "battle/views/fixed_range_controller.h"

#include "platform/engine/scene/game_object.h"

namespace bc::battle {

void FixedRangeController::SetPosition(const engine::Vector3& position) {
  gameObject().transform().localPosition = position;
}

}  // namespace bc::battle
