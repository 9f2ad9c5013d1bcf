#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/async/task.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/cloneable.h"
#include "shell/Etc/tween_event.h"

namespace bc::shell {

// A component that plays one configured tween with a start and an end
// action. Main thread only; the tween advances with the rendered frames.
class CustomTweener : public engine::Component, public engine::ICloneableComponent {
 public:
  std::int32_t Index = -1;
  TweenEvent TweenEvents;
  // The end action of the running play.
  std::function<void()> TweenAction;
  engine::tween::Ease ease = engine::tween::Ease::OutQuad;
  double duration = 0.3;  // seconds
  // Set once the target's value is saved by the first GetTweenEditor.
  bool isResetParamValid = false;

  // Runs `startAction` at once and `endAction` when the tween completes. A
  // second Play while one runs starts another tween on the same target; the
  // completion of either runs the end action stored at that moment.
  virtual void Play(std::function<void()> endAction = {}, std::function<void()> startAction = {});
  // The routine that builds and starts the tween; its errors (no target)
  // fail the task.
  virtual async::Task<void> PlayTween();
  // The configured tween without the end step, for a preview; the first call
  // saves the target's value for ResetTween.
  virtual std::shared_ptr<engine::tween::Tween> GetTweenEditor();
  virtual void ResetTween();

 protected:
  // The configured tween, playing (the base gives it the ease).
  virtual std::shared_ptr<engine::tween::Tween> BuildTween() = 0;
  virtual void SaveResetParam() = 0;
  virtual void RestoreResetParam() = 0;
  // The end of a play: the stored end action, then TweenEvents with none.
  virtual void OnTweenComplete();

  void SaveResetParamOnce();
  // The tween built, with the configured ease.
  std::shared_ptr<engine::tween::Tween> BuildEasedTween();
  // The tween built, with OnTweenComplete as its end step (skipped once this component is gone).
  std::shared_ptr<engine::tween::Tween> BuildCompletingTween();
  // The configured fields of the base, for a copy.
  void CopyConfigurationInto(CustomTweener& copy) const;
};

}  // namespace bc::shell
