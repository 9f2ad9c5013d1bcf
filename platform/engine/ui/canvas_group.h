#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::engine {

// Fades and locks a whole UI subtree at once: the group's alpha multiplies
// the drawn alpha of everything under it, and a group that is not
// interactable keeps the buttons under it from taking presses.
// blocksRaycasts false lets screen taps through the subtree (kept for
// authoring: headless presses are direct calls, with no screen hit test).
class CanvasGroup : public Component, public ICloneableComponent {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;

  float alpha() const { return alpha_; }
  // Clamped to 0..1 (not a number counts as 0).
  void set_alpha(float value);

  // Whether every enabled group on `object` and its parents is interactable.
  static bool AllowsInteraction(const GameObject& object);

  Component& CloneInto(GameObject& target) const override;

 private:
  float alpha_ = 1;
};

}  // namespace bc::engine
