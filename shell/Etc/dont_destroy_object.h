#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::shell {

// Keeps its object across scene changes from the moment it wakes. Only a
// root object can be kept; on a child it logs a warning and does nothing.
class DontDestroyObject : public engine::Component, public engine::ICloneableComponent {
 public:
  void Awake() override;
  engine::Component& CloneInto(engine::GameObject& copy) const override {
    return copy.AddComponent<DontDestroyObject>();
  }
};

}  // namespace bc::shell
