#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"

namespace bc::shell {

class GameScene;  // the battle scene's controller

// Wiring kept on the battle scene for debugging; it does nothing at run time.
class GameSceneTester : public engine::Component {
 public:
  engine::ObjectRef<engine::GameObject> debugRunner;
  engine::ObjectRef<engine::GameObject> map;
  engine::ObjectRef<GameScene> gameScene;
};

}  // namespace bc::shell
