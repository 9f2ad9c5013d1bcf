#pragma once

#include "platform/core/event.h"
#include "platform/engine/ui/button.h"

namespace bc::shell {

// A button that also reports the finger going down on it and coming up
// again, for controls that act while held. Headless, the input layer (or a
// test) calls PointerDown and PointerUp; each raises its event only when the
// button takes input, as a click would.
class BasePressButton : public engine::Button {
 public:
  core::Event<> onPointerDown;
  core::Event<> onPointerUp;

  // True when the event was raised.
  bool PointerDown();
  bool PointerUp();

  // Listeners are scene wiring: copies start without them.
  engine::Component& CloneInto(engine::GameObject& target) const override;
};

}  // namespace bc::shell
