#pragma once

#include <memory>

#include "platform/engine/render/material_slot.h"
#include "platform/engine/scene/component.h"

namespace bc::engine {

// Base of what draws an object: the material it draws with and its place in
// the drawing order. A renderer draws only while enabled (Component's flag).
//
// sharedMaterial is the material as given, shared with every renderer given
// the same one; material is the renderer's own copy (MaterialSlot).
class Renderer : public Component {
 public:
  int sortingOrder = 0;

  // What the renderer draws with: its own instance once it has one.
  const MaterialHandle& sharedMaterial() const { return material_.shared(); }
  // Draws with `material` as shared; drops the renderer's own instance.
  void set_sharedMaterial(MaterialHandle material);

  // The renderer's own material, copied from the shared one on first access
  // (an empty material when it has none).
  const MaterialHandle& material();
  // Draws with `material` as the renderer's own: later reads return it as is.
  void set_material(MaterialHandle material);

 protected:
  // Copies the base fields: the copy shares what this one draws with and
  // makes its own instance on its first read.
  void CopyRendererInto(Renderer& copy) const;

 private:
  MaterialSlot material_;
};

}  // namespace bc::engine
