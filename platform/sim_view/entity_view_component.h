#pragma once

#include "platform/engine/scene/component.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_runner/game.h"

namespace bc::fw {

class EntityViewUpdater;

// A component of an entity's view object. The updater initialises it once
// when the object is made, activates it with the frame in which the entity
// first shows, updates it once per rendered frame while the entity lives and
// deactivates it when the entity ends (the object then waits, inactive, for
// the next entity of its template). An override calls the base first.
class EntityViewComponent : public engine::Component {
 public:
  virtual void OnInitialize() {}
  virtual void OnActivate(const Frame& /*frame*/) {}
  virtual void OnUpdateView() {}
  virtual void OnDeactivate() {}

  // The entity shown now; the default reference while inactive.
  EntityRef entityRef() const { return entity_; }
  // The running game's frames; none outside a run or before its first tick.
  const Frame* PredictedFrame() const;
  const Frame* VerifiedFrame() const;
  // None once the run that made the view has been shut down.
  Game* game() const;

 private:
  friend class EntityViewUpdater;
  EntityRef entity_{};
  Game* game_ = nullptr;
};

}  // namespace bc::fw
