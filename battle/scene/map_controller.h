#pragma once

#include "battle/scene/base_view.h"
#include "platform/engine/tween/object_target.h"

namespace bc::battle {

// Shows the map decoration of the battle's game mode: the children of
// `mapDeco` are the decorations, each named after a mode row's StringId.
class MapController : public BaseView {
 public:
  // Set directly or by a path from this object (this object when neither).
  engine::tween::ObjectTarget mapDeco;

  // Hides every decoration.
  void HideAll();
  // Shows only the decoration of the mode; a mode without a table row shows mode 1's.
  void SetBackGround(int modeId);
};

// Lets object templates carry "MapController" (field "mapDeco", a child path).
void RegisterMapControllerComponent();

}  // namespace bc::battle
