#include "battle/effects/self_return.h"

#include "battle/effects/ps_object.h"
#include "platform/engine/scene/game_object.h"

namespace bc::battle {

void PSObjectSelfReturn::OnEnable() {
  // A copy being made wakes before it joins its pool: only spawns count.
  PSObject* pooled = gameObject().GetComponent<PSObject>();
  if (pooled != nullptr && pooled->Pool != nullptr && !pooled->inPool) pooled->ReturnDelay(seconds);
}

void PSObjectSelfReturn::OnDisable() {
  if (PSObject* pooled = gameObject().GetComponent<PSObject>()) pooled->CancelInvoke();
}

engine::Component& PSObjectSelfReturn::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<PSObjectSelfReturn>();
  copy.seconds = seconds;
  return copy;
}

}  // namespace bc::battle
