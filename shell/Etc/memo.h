#pragma once

#include <string>

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::shell {

// Free-text notes kept on an object for whoever edits the template; no behaviour.
class Memo : public engine::Component, public engine::ICloneableComponent {
 public:
  std::string notes;
  engine::Component& CloneInto(engine::GameObject& copy) const override {
    auto& made = copy.AddComponent<Memo>();
    made.notes = notes;
    return made;
  }
};

}  // namespace bc::shell
