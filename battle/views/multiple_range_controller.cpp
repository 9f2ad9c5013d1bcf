/*
 * Places the range in world coordinates, so a parent's offset isn't added.
 */
#include "battle/views/multiple_range_controller.h"

#include "platform/engine/scene/game_object.h"

namespace bc::battle {

void MultipleRangeController::SetPosition(const engine::Vector3& position) { gameObject().set_position(position); }

}  // namespace bc::battle
