/*
 * Runs a popup's life from opening to final hide, registering it with the popup manager while it
 * is open. Closing goes through Hide, which plays the animation if there is one, and ends in
 * FinalHide.
 */
#include "shell/UI/Popup/base_popup.h"

#include <utility>

#include "platform/engine/scene/game_object.h"
#include "shell/Manager/managers.h"

namespace bc::shell {

namespace {

PopupManager* RootPopupManager() {
  Managers* root = Managers::I();
  return root != nullptr ? root->popup : nullptr;
}

void RefreshNoticeAll() {
  Managers* root = Managers::I();
  if (root != nullptr && root->data != nullptr) root->data->RefreshNoticeAll();
}

void LetTheDimTakeTaps() {
  if (PopupManager* popups = RootPopupManager()) popups->SetPopupBackClickable(true);
}

}  // namespace

void BasePopup::OnPopupCreated() {
  if (engine::Button* button = hideButton.Get()) button->onClick.Add([this] { ClickHide(); });
  if (engine::Button* button = backGroundBtn.Get(); button != nullptr && usePopupBack) {
    button->onClick.Add([this] { ClickHide(); });
  }
}

void BasePopup::Show() {
  RefreshNoticeAll();
  gameObject().SetActive(true);
  // The dim takes taps again only when the opening animation ends, or at once when there is none.
  if (TweenScaler* tween = onEnableTween.Get()) {
    tween->Play(LetTheDimTakeTaps);
  } else {
    LetTheDimTakeTaps();
  }
  if (PopupManager* popups = RootPopupManager()) popups->AddOpenPopup(*this);
}

void BasePopup::Hide() {
  TweenScaler* tween = onDisableTween.Get();
  if (tween == nullptr) {
    FinalHide();
    return;
  }
  // The popup may be destroyed while the animation plays, so the callback holds a checked
  // reference and not `this`.
  tween->Play([self = engine::ObjectRef<BasePopup>(this)] {
    if (BasePopup* popup = self.Get()) popup->FinalHide();
  });
}

void BasePopup::ClickHide() { Hide(); }

void BasePopup::RefreshUI() { RefreshNoticeAll(); }

void BasePopup::FinalHide() {
  gameObject().SetActive(false);
  // Taken out before raising, so a handler may subscribe for the next hide.
  core::Event<> raised = std::move(OnHideEndEvent);
  OnHideEndEvent.Clear();
  // Handlers run with the popup already inactive but still registered as open, since it is
  // unregistered afterwards.
  raised();
  if (PopupManager* popups = RootPopupManager()) popups->RemoveOpenPopup(*this);
}

}  // namespace bc::shell
