/*
 * Clamps a group's alpha, decides whether an object may be pressed by walking up its parents, and
 * copies a group's settings onto another object.
 */
#include "platform/engine/ui/canvas_group.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/unit_interval.h"

namespace bc::engine {

void CanvasGroup::set_alpha(float value) { alpha_ = ClampToUnitInterval(value); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      // A disabled group is skipped: it locks nothing itself, yet a locked group higher up still
      // counts.
      if (group->enabled() && !group->interactable) return false;
    }
  }
  return true;
}

Component& CanvasGroup::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<CanvasGroup>();
  copy.interactable = interactable;
  copy.blocksRaycasts = blocksRaycasts;
  copy.alpha_ = alpha_;
  return copy;
}

}  // namespace bc::engine
