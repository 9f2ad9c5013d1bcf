#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/async/task.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text_label.h"
#include "shell/UI/Popup/base_popup.h"

namespace bc::match {

// The entry to a private room: the host asks the backend for a room code
// and opens the relay room of that code; the guest types the code and joins
// the room of it in the selected mode. Either way the waiting screen
// follows; the popup closes after every attempt that got that far.
class JoinRoomPopup : public shell::BasePopup {
 public:
  static constexpr std::string_view kPopupName = "JoinRoomPopup";
  // A room code is four digits.
  static constexpr std::size_t MaxRoomCodeLength = 4;

  engine::ObjectRef<engine::TextLabel> modeName;
  engine::ObjectRef<engine::InputField> tmpRoomNumber;
  engine::ObjectRef<engine::Button> makeRoomBtn;
  engine::ObjectRef<engine::Button> joinRoomBtn;

  void OnPopupCreated() override;
  // The base show, then RefreshUI: every visit starts with an empty code.
  void Show() override;
  void RefreshUI() override;

  void OnClickJoinRoomBtn();
  void OnClickMakeRoomBtn();
  // Keeps only the ASCII digits of what was typed.
  void ValidateInput(const std::string& text);

  // The two flows the buttons start; each ends when its attempt is over.
  async::Task<void> JoinRoomAsync();
  async::Task<void> MakeRoomAsync();

 private:
  bool _isProcessing = false;
};

}  // namespace bc::match
