#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::shell {

// A do-nothing target for event bindings in object templates.
class EmptyAction : public engine::Component, public engine::ICloneableComponent {
 public:
  void Action() {}
  engine::Component& CloneInto(engine::GameObject& copy) const override { return copy.AddComponent<EmptyAction>(); }
};

}  // namespace bc::shell
