#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/async/task.h"
#include "platform/async/timer_service.h"
#include "platform/engine/scene/vector3.h"
#include "shell/Etc/transform_tweener.h"

namespace bc::shell {

// The opening and closing animation of a popup: the target's local scale set
// to `from`, then, a hundredth of a second of game time later, scaled to `to`.
// One play at a time: Play while playing, or on an inactive object, runs
// neither action.
class TweenScaler : public TransformTweener {
 public:
  engine::Vector3 from{0, 0, 0};
  engine::Vector3 to{1, 1, 1};
  bool IsPlaying = false;
  async::Duration wait = std::chrono::milliseconds(10);
  // The routine of the running play; empty when idle.
  async::Task<void> currentCor;

  TweenScaler() : TransformTweener(SavedValue::LocalScale) {}

  void Play(std::function<void()> endAction = {}, std::function<void()> startAction = {}) override;
  // Ends the running play where it is, without its end action, so the next
  // Play starts afresh (a widget hidden and shown again mid-animation).
  void Stop();
  async::Task<void> PlayTween() override;
  std::shared_ptr<engine::tween::Tween> GetTweenEditor() override;
  engine::Component& CloneInto(engine::GameObject& copy) const override;

 protected:
  std::shared_ptr<engine::tween::Tween> BuildTween() override;
  void OnTweenComplete() override;

 private:
  void BecomeIdle();

  std::shared_ptr<engine::tween::Tween> running_;
  std::uint64_t play_id_ = 0;  // a Stop outdates the play whose wait is still under way
};

}  // namespace bc::shell
