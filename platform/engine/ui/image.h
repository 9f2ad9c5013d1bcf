#pragma once

#include <utility>

#include "platform/engine/render/material_slot.h"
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

  // What the image draws with, as a renderer's material (MaterialSlot): the
  // shared one as given, or the image's own copy made on the first read.
  const MaterialHandle& sharedMaterial() const { return material_.shared(); }
  void set_sharedMaterial(MaterialHandle material) { material_.SetShared(std::move(material)); }
  const MaterialHandle& material() { return material_.Own(gameObject()); }
  void set_material(MaterialHandle material) { material_.SetOwn(std::move(material)); }

  Component& CloneInto(GameObject& target) const override;

 private:
  float fill_amount_ = 1;
  MaterialSlot material_;
};

}  // namespace bc::engine
