/*
 * Drives one scale animation from Play to idle. Play stores the end action and starts the
 * PlayTween routine, which sets the start scale, waits and then hands over to a tween kept in
 * running_. Completion, Stop and a failed routine all finish in BecomeIdle, which reopens the
 * guard in Play.
 */
#include "shell/Etc/tween_scaler.h"

#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/async/unhandled_error.h"
#include "platform/engine/tween/tweens.h"

namespace bc::shell {

void TweenScaler::Play(std::function<void()> endAction, std::function<void()> startAction) {
  if (IsPlaying || currentCor.IsValid() || !gameObject().activeInHierarchy()) return;
  TweenAction = std::move(endAction);
  // Set before startAction runs, so a Play called from inside that action returns at the guard.
  IsPlaying = true;
  if (startAction) startAction();
  currentCor = PlayTween();
  // A play that cannot run (no target, no engine) must not leave the popup
  // waiting as "playing" for ever.
  async::Forget(currentCor, [self = engine::ObjectRef<TweenScaler>(this)](std::exception_ptr error) {
    if (TweenScaler* scaler = self.Get()) scaler->BecomeIdle();
    async::ReportUnhandledError(error);
  });
}

async::Task<void> TweenScaler::PlayTween() {
  const engine::ObjectRef<TweenScaler> self(this);
  const std::uint64_t play = play_id_;
  RequireTarget().transform().localScale = from;
  co_await async::Delay(wait, async::DelayType::DeltaTime);
  // Comparing ids catches a Stop followed by a new Play, where IsPlaying is true again: the old
  // wait holds 0, play_id_ is 1, so only the new routine builds a tween.
  if (!self || self->play_id_ != play) co_return;  // destroyed or stopped during the wait
  running_ = BuildCompletingTween();
}

std::shared_ptr<engine::tween::Tween> TweenScaler::GetTweenEditor() {
  SaveResetParamOnce();
  RequireTarget().transform().localScale = from;
  return BuildEasedTween();
}

std::shared_ptr<engine::tween::Tween> TweenScaler::BuildTween() {
  return engine::tween::ScaleTo(RequireTarget(), to, duration);
}

void TweenScaler::OnTweenComplete() {
  // The base step comes first because BecomeIdle clears TweenAction.
  CustomTweener::OnTweenComplete();
  BecomeIdle();
}

void TweenScaler::Stop() {
  ++play_id_;
  if (running_) running_->Kill();
  BecomeIdle();
}

void TweenScaler::BecomeIdle() {
  running_.reset();
  TweenAction = nullptr;
  currentCor = {};
  IsPlaying = false;
}

engine::Component& TweenScaler::CloneInto(engine::GameObject& copy) const {
  auto& made = copy.AddComponent<TweenScaler>();
  CopyConfigurationInto(made);
  made.from = from;
  made.to = to;
  made.wait = wait;
  return made;
}

}  // namespace bc::shell
