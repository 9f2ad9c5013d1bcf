#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/color.h"
#include "platform/engine/ui/sprite.h"

namespace bc::engine {

// A picture element of the retained UI.
class Image : public Component, public ICloneableComponent {
 public:
  SpriteHandle sprite;
  Color color;
  bool raycastTarget = true;

  // The drawn share of a filled image (a bar or a radial timer), 0..1; not
  // a number counts as empty.
  float fillAmount() const { return fill_amount_; }
  void set_fillAmount(float value);

  Component& CloneInto(GameObject& target) const override;

 private:
  float fill_amount_ = 1;
};

}  // namespace bc::engine
