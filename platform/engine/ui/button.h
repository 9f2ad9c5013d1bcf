#pragma once

#include "platform/core/event.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::engine {

// A clickable element. Headless, a click is a call of Click (tests and the
// input layer), which raises onClick when the button can take it.
class Button : public Component, public ICloneableComponent {
 public:
  bool interactable = true;
  core::Event<> onClick;

  // Raises onClick when interactable, enabled, active in the hierarchy and
  // under no canvas group that withholds interaction; true when raised.
  bool Click();
  // Whether the button takes input now: the conditions Click checks.
  bool AcceptsInput() const;

  // Listeners are scene wiring: copies start without them.
  Component& CloneInto(GameObject& target) const override;
};

}  // namespace bc::engine
