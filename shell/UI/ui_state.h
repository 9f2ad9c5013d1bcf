#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"

namespace bc::shell {

// Holds the on-screen log list of a screen; no behaviour of its own.
class UIState : public engine::Component {
 public:
  engine::ObjectRef<engine::GameObject> logScroller;
};

}  // namespace bc::shell
