#pragma once

#include "battle/views/base_entity_view_component.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/object.h"
#include "sim/state/events.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// Plays a minion's animation states as the simulation moves, rests and
// kills it. The handlers also reach an inactive view, so each checks that
// the event names this view's entity.
class MinionView : public BaseEntityViewComponent, public shell::TemplateLinked {
 public:
  engine::ObjectRef<engine::Animator> anim;

  void OnInitialize() override;

 private:
  void MinionMove(const fw::Frame& frame, const sim::EventMinionMove& event);
  void MinionIdle(const fw::Frame& frame, const sim::EventMinionIdle& event);
  void MinionDeath(const fw::Frame& frame, const sim::EventMinionDeath& event);
  // A plain play of the state (not a trigger): the last one told wins.
  void PlayIfOwn(fw::EntityRef minion, const char* state);
};

}  // namespace bc::battle
