#pragma once

#include <memory>

#include "data/tables/rows/enemy_rows.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_view/entity_view_component.h"

namespace bc::battle {

// What a skill-range preview reads: the run's predicted frame (the frame the
// event came with outside a run), and the value row of the view's enemy
// there; no row when the enemy or its row is missing.
struct PreviewSource {
  const fw::Frame& frame;
  std::shared_ptr<const data::EnemyValueTable> values;

  static PreviewSource Of(const fw::EntityViewComponent& view, const fw::Frame& raised);
};

}  // namespace bc::battle
