#pragma once

#include <cstdint>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text_label.h"
#include "shell/shell_prefab_components.h"

namespace bc::match {

// One game mode in the mode choice: its name and icon, a lock while the
// player has not reached it and a mark on the mode now selected. Pressing
// an unlocked, unselected mode selects it for matchmaking.
class ModeSlot : public engine::Component, public shell::TemplateLinked {
 public:
  engine::ObjectRef<engine::TextLabel> modeName;
  engine::ObjectRef<engine::GameObject> nowPlaying;
  engine::ObjectRef<engine::Button> button;
  engine::ObjectRef<engine::Image> image;
  engine::ObjectRef<engine::GameObject> lockIcon;
  std::int32_t ModeId = 0;

  void Awake() override;

  void SetInfo(std::int32_t modeId);
  void RefreshUI();
  // Selects this mode, clears the new-mode mark for good, stores the
  // choice, closes the mode choice and redraws the lobby.
  void ChangeMode();
};

}  // namespace bc::match
