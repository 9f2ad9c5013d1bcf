/*
 * Counts the real seconds of a search on screen and turns a press on either cancel button into one
 * run of the caller's action. Show resets the count and starts a frame loop, which feeds OnFrame
 * until the popup is inactive or destroyed. The loop and Show share frameLoopRunning_, which keeps
 * a single loop per popup. A press with no action set only disables the buttons until the next
 * Show or Hide.
 */
#include "match/ui/matching_popup.h"

#include <cmath>
#include <functional>
#include <utility>

#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/core/composite_format.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/game_object.h"
#include "shell/Manager/managers.h"
#include "shell/UI/localization_text.h"

namespace bc::match {

namespace {

void SetVisible(const engine::ObjectRef<engine::Button>& button, bool visible) {
  if (engine::Button* b = button.Get()) b->gameObject().SetActive(visible);
}

// Unscaled time keeps the count true while game time is slowed or paused; without an engine the
// count stands still.
double UnscaledFrameTime() {
  const engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->Time().UnscaledDeltaTime() : 0.0;
}

}  // namespace

void MatchingPopup::SetInfo(bool isQuickMatching) {
  if (engine::TextLabel* label = message.Get()) {
    shell::LocalizationText::SetLocal(*label, isQuickMatching ? "FindCoPlayer" : "JoinRoomPlayer");
  }
}

void MatchingPopup::SetCancelButton(bool visible) {
  SetVisible(btnBack, visible);
  SetVisible(hideButton, visible);
}

void MatchingPopup::OnClickCancelMatching() {
  // Done before the action runs, so a second press cannot come in while it works.
  SetButtonsInteractable(false);
  // Taken out first: the action may set the next one.
  if (auto action = std::exchange(OnCancelEvent, nullptr)) action();
}

void MatchingPopup::OnPopupCreated() {
  BasePopup::OnPopupCreated();
  // Bound at creation rather than in Show, where every opening would add another listener.
  if (engine::Button* button = hideButton.Get()) button->onClick.Add([this] { OnClickCancelMatching(); });
  if (engine::Button* button = btnBack.Get()) button->onClick.Add([this] { OnClickCancelMatching(); });
}

void MatchingPopup::Show() {
  BasePopup::Show();
  // The close button hides before it cancels, so the hide's reset comes
  // first and would leave both buttons dead for the next search.
  SetButtonsInteractable(true);
  if (engine::TextLabel* label = timeText.Get()) label->gameObject().SetActive(false);
  RefreshUI();
  // A popup hidden and shown again within one frame still has its old loop, which carries on. A
  // second loop would count each frame twice.
  if (!frameLoopRunning_) {
    frameLoopRunning_ = true;
    async::Forget(FrameLoop(GetCancellationTokenOnDestroy()));
  }
}

void MatchingPopup::Hide() {
  BasePopup::Hide();
  // Undoes an earlier SetCancelButton(false), so the next search does not inherit hidden buttons.
  SetCancelButton(true);
  SetButtonsInteractable(true);
}

void MatchingPopup::RefreshUI() {
  _matchingRuntime = 0;
  // No elapsed second equals -1, so the first OnFrame writes the label even at 0.
  prevSecond = -1;
  if (engine::TextLabel* label = timeText.Get()) shell::LocalizationText::SetFont(*label, "0s");
  if (engine::TextLabel* label = modeName.Get()) {
    shell::Managers* root = shell::Managers::I();
    if (root != nullptr && root->data != nullptr) {
      if (const auto mode = data::TableLoader::GetTable<data::ModeTable>(root->data->Local().SelectModeId)) {
        shell::LocalizationText::SetLocal(*label, mode->ModeName);
      }
    }
  }
}

void MatchingPopup::OnFrame(float unscaledDeltaTime) {
  _matchingRuntime += unscaledDeltaTime;
  const int seconds = static_cast<int>(std::trunc(_matchingRuntime));
  // The label changes only with the whole second: at 1.98, a step of 0.017 gives 1.997 and returns
  // here, and the next gives 2.014 and writes "2s".
  if (seconds == prevSecond) return;
  prevSecond = seconds;
  if (engine::TextLabel* label = timeText.Get()) {
    label->gameObject().SetActive(seconds > 0);
    label->text = core::CompositeFormatOf("{0}s", seconds);
  }
}

async::Task<void> MatchingPopup::FrameLoop(async::CancellationToken destroyed) {
  const engine::ObjectRef<MatchingPopup> self(this);
  for (;;) {
    co_await async::NextFrame(destroyed);
    // Looked up again after every wait, since the popup may have been destroyed meanwhile.
    MatchingPopup* popup = self.Get();
    if (popup == nullptr) co_return;
    if (!popup->gameObject().activeInHierarchy()) {
      // Without this the next Show would start no loop and the time would stand still.
      popup->frameLoopRunning_ = false;
      co_return;
    }
    popup->OnFrame(static_cast<float>(UnscaledFrameTime()));
  }
}

void MatchingPopup::SetButtonsInteractable(bool interactable) {
  if (engine::Button* button = btnBack.Get()) button->interactable = interactable;
  if (engine::Button* button = hideButton.Get()) button->interactable = interactable;
}

}  // namespace bc::match
