/*
 * Drives a tween from start to end action, leaving the tween itself to subclasses through
 * BuildTween. Play goes through PlayTween to BuildCompletingTween, whose end step calls
 * OnTweenComplete. The preview path, GetTweenEditor and ResetTween, has no end step but saves and
 * restores the target's value.
 */
#include "shell/Etc/custom_tweener.h"

#include "platform/async/forget.h"
#include "platform/engine/scene/object.h"

namespace bc::shell {

void CustomTweener::Play(std::function<void()> endAction, std::function<void()> startAction) {
  // Stored before the start action runs, so a Play made from within that action replaces it.
  TweenAction = std::move(endAction);
  if (startAction) startAction();
  async::Forget(PlayTween());
}

async::Task<void> CustomTweener::PlayTween() {
  BuildCompletingTween();
  co_return;
}

std::shared_ptr<engine::tween::Tween> CustomTweener::GetTweenEditor() {
  SaveResetParamOnce();
  return BuildEasedTween();
}

void CustomTweener::ResetTween() {
  if (isResetParamValid) RestoreResetParam();
}

void CustomTweener::OnTweenComplete() {
  if (TweenAction) {
    // A copy: the action may start another play, which replaces it.
    const auto action = TweenAction;
    action();
  }
  TweenEvents(std::any{});
}

void CustomTweener::SaveResetParamOnce() {
  if (isResetParamValid) return;
  SaveResetParam();
  // Set after the save, so a save that throws is tried again next time. ResetTween does not clear
  // it: later previews go back to the first saved value.
  isResetParamValid = true;
}

std::shared_ptr<engine::tween::Tween> CustomTweener::BuildEasedTween() {
  auto tween = BuildTween();
  tween->SetEase(ease);
  return tween;
}

std::shared_ptr<engine::tween::Tween> CustomTweener::BuildCompletingTween() {
  auto tween = BuildEasedTween();
  tween->OnComplete([self = engine::ObjectRef<CustomTweener>(this)] {
    if (CustomTweener* tweener = self.Get()) tweener->OnTweenComplete();
  });
  return tween;
}

void CustomTweener::CopyConfigurationInto(CustomTweener& copy) const {
  copy.Index = Index;
  copy.TweenEvents.value = TweenEvents.value;
  copy.ease = ease;
  copy.duration = duration;
}

}  // namespace bc::shell
