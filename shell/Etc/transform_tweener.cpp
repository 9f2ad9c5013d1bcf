/*
 * Finds the object to animate and saves or restores its world position or local scale, as the
 * subclass chose through `saved_`. Save and restore must branch alike, because resetParam does not
 * record which of the two it holds.
 */
#include "shell/Etc/transform_tweener.h"

#include "platform/core/errors.h"
#include "platform/engine/tween/tweens.h"

namespace bc::shell {

engine::GameObject& TransformTweener::RequireTarget() {
  engine::GameObject* object = target.Resolve(gameObject());
  if (object == nullptr) {
    throw core::InvalidOperationException("The tweener on '" + gameObject().name() + "' has no target to animate.");
  }
  return *object;
}

void TransformTweener::SaveResetParam() {
  engine::GameObject& object = RequireTarget();
  resetParam = saved_ == SavedValue::WorldPosition ? object.position() : object.transform().localScale;
}

void TransformTweener::RestoreResetParam() {
  engine::GameObject& object = RequireTarget();
  if (saved_ == SavedValue::WorldPosition) {
    object.set_position(resetParam);
  } else {
    object.transform().localScale = resetParam;
  }
}

void TransformTweener::CopyConfigurationInto(TransformTweener& copy) const {
  // Qualified because this method hides the base one; without the prefix it would call itself
  // endlessly.
  CustomTweener::CopyConfigurationInto(copy);
  copy.target = target.CopyUnresolved();
}

}  // namespace bc::shell
