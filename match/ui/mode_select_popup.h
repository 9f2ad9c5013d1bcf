#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"
#include "shell/UI/Popup/base_popup.h"

namespace bc::match {

// The choice of the game mode used by matchmaking: one slot per mode of the
// mode table, in table order, rebuilt every time the popup opens.
class ModeSelectPopup : public shell::BasePopup {
 public:
  static constexpr std::string_view kPopupName = "ModeSelectPopup";

  std::string slot;                            // resource path of one mode's slot
  engine::ObjectRef<engine::GameObject> contents;  // holds the slots and nothing else

  void Show() override;
  void RefreshUI() override;

 private:
  // One slot per mode row under `contents`, in table order.
  void RebuildSlots();

  std::optional<core::Json> slotJson_;
};

}  // namespace bc::match
