#pragma once

#include "battle/effects/ps_object.h"
#include "battle/views/base_entity_view_component.h"
#include "platform/engine/scene/object.h"
#include "sim/state/events.h"

namespace bc::battle {

// Shows the preview line of an aimed projectile, stretched to the first
// wall, from its on event to its off event. The handlers also reach an
// inactive view, so each checks that the event names this view's entity.
class ProjectileView : public BaseEntityViewComponent {
 public:
  // The pooled preview line shown now, or none.
  engine::ObjectRef<PSObject> objProjectilePath;

  void OnInitialize() override;

 private:
  void ProjectileSelfPath(const fw::Frame& frame, const sim::EventProjectileSelfPath& event);
  void ProjectileSelfPathOff(const fw::Frame& frame, const sim::EventProjectileSelfPathOff& event);
  // Gives the line back to its pool, which hands it out again.
  void PutAwayLine();
};

}  // namespace bc::battle
