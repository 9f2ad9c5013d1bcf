#pragma once

#include "platform/engine/render/material.h"

namespace bc::engine {

class GameObject;

// What a renderer or an image draws with. The shared material is the one
// given, shared with every holder given the same one. The first read of the
// holder's own material copies it into an instance journaled under the
// holder's object (so changing it changes that holder alone); later reads
// return that instance until another material is given.
class MaterialSlot {
 public:
  const MaterialHandle& shared() const { return material_; }
  // Draws with `material` as shared; drops the holder's own instance.
  void SetShared(MaterialHandle material);
  // The holder's own material (an empty one when nothing was given).
  const MaterialHandle& Own(GameObject& holder);
  // Draws with `material` as the holder's own: later reads return it as is.
  void SetOwn(MaterialHandle material);
  // A slot for a copied holder: it shares what this one draws with and
  // makes its own instance on its first read.
  MaterialSlot CopyShared() const;

 private:
  MaterialHandle material_;
  bool owned_ = false;
};

}  // namespace bc::engine
