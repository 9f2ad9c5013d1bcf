/*
 * Clamps the filled share of an image and copies its picture, colour, fill and material settings
 * onto another object.
 */
#include "platform/engine/ui/image.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/unit_interval.h"

namespace bc::engine {

void Image::set_fillAmount(float value) { fill_amount_ = ClampToUnitInterval(value); }

Component& Image::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<Image>();
  copy.sprite = sprite;
  copy.color = color;
  copy.raycastTarget = raycastTarget;
  // Written straight to the field, as the setter has already clamped it.
  copy.fill_amount_ = fill_amount_;
  copy.material_ = material_.CopyShared();
  return copy;
}

}  // namespace bc::engine
