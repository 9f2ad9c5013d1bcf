#pragma once

#include "platform/engine/scene/component.h"

namespace bc::battle {

// Base of the battle scene's views. The scene calls Init on every view
// first, then EnRollEvent on every view, so a view may reach another view
// from its EnRollEvent knowing that one is set up.
class BaseView : public engine::Component {
 public:
  // One-time set-up of the view.
  virtual void Init() {}
  // Subscribes the view's handlers to simulation events and runner callbacks.
  virtual void EnRollEvent() {}
};

}  // namespace bc::battle
