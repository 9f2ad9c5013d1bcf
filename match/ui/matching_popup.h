#pragma once

#include <functional>
#include <string_view>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text_label.h"
#include "shell/UI/Popup/base_popup.h"

namespace bc::match {

// The looking-for-a-partner popup of a quick match and of a private room's
// countdown: the mode, a message, the seconds since it opened (real time,
// shown from the first whole second) and cancel buttons whose action the
// caller supplies.
class MatchingPopup : public shell::BasePopup {
 public:
  static constexpr std::string_view kPopupName = "MatchingPopup";

  // Run once by the next cancel click, then forgotten.
  std::function<void()> OnCancelEvent;

  engine::ObjectRef<engine::Button> btnBack;
  engine::ObjectRef<engine::TextLabel> modeName;
  engine::ObjectRef<engine::TextLabel> message;
  engine::ObjectRef<engine::TextLabel> timeText;

  // "FindCoPlayer" for a quick match, "JoinRoomPlayer" otherwise.
  void SetInfo(bool isQuickMatching);
  // Shows or hides both cancel buttons.
  void SetCancelButton(bool visible);
  // Both buttons stop taking taps; the cancel action runs once and is forgotten.
  void OnClickCancelMatching();

  void OnPopupCreated() override;
  void Show() override;
  void Hide() override;
  void RefreshUI() override;
  // One rendered frame while the popup is active.
  void OnFrame(float unscaledDeltaTime);

 private:
  // Feeds OnFrame each rendered frame while the popup is active.
  async::Task<void> FrameLoop(async::CancellationToken destroyed);
  void SetButtonsInteractable(bool interactable);

  float _matchingRuntime = 0;
  int prevSecond = -1;
  bool frameLoopRunning_ = false;
};

}  // namespace bc::match
