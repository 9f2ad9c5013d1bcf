#pragma once

#include <functional>
#include <memory>

#include "platform/engine/scene/object.h"

namespace bc::engine::tween {

class TweenRunner;
class Sequence;

// Base of tweens and sequences: a timeline of a start delay and then the
// body, moved forward by the engine's Tweens phase (or by the sequence that
// holds it). A new one plays at once; a completed, paused or killed one is
// left alone until it is played, restarted or rewound again. A killed one
// never completes and ignores every later call.
// Main thread only, like the engine objects it animates.
class Playable : public std::enable_shared_from_this<Playable> {
 public:
  virtual ~Playable() = default;
  Playable(const Playable&) = delete;
  Playable& operator=(const Playable&) = delete;

  // Runs on real frame time (unaffected by the time scale) when `unscaled`.
  Playable& SetUpdate(bool unscaled);
  // Seconds waited before the body starts; a negative or non-finite delay is an argument error.
  Playable& SetDelay(double seconds);
  // The one action run when the timeline reaches its end; replaces the earlier one.
  Playable& OnComplete(std::function<void()> action);

  void Play();
  void Pause();
  void Kill();
  // Back to the start (the delay to be waited again when `includeDelay`), then plays.
  void Restart(bool includeDelay = true);
  // Back to the start, putting the start values back, and paused.
  void Rewind(bool includeDelay = true);

  bool IsActive() const noexcept { return !killed_; }
  bool IsComplete() const noexcept { return complete_; }
  bool IsPlaying() const noexcept { return playing_ && !complete_ && !killed_; }
  bool IsUnscaled() const noexcept { return unscaled_; }
  double Delay() const noexcept { return delay_; }
  // Length of the body in seconds, without the delay.
  double Duration() const noexcept { return duration_; }

 protected:
  explicit Playable(std::weak_ptr<TweenRunner> runner, double duration = 0, const Object* target = nullptr);

  // The body's state `time` seconds in (0 .. Duration()).
  virtual void Render(double time) = 0;
  // Once, when the body first starts: the moment start values are read.
  virtual void Begin() {}
  // Puts the start values back; only called once the body has begun.
  virtual void RenderStart() = 0;
  virtual void OnKill() {}

  void SetDuration(double seconds) noexcept { duration_ = seconds; }
  bool HasBegun() const noexcept { return begun_; }
  bool IsNested() const noexcept { return nested_; }
  void MarkNested() noexcept { nested_ = true; }
  // Moves the timeline to `elapsed` seconds from its start (delay included).
  void MoveTo(double elapsed);

 private:
  friend class TweenRunner;
  friend class Sequence;

  void Advance(double delta) { MoveTo(elapsed_ + delta); }
  // True when the object animated is gone, which kills the playable. Kept
  // here rather than behind a virtual call: the runner asks every frame.
  bool TargetLost() const noexcept {
    // expired() first: a freed object must not be read.
    return target_ != nullptr && (target_life_.expired() || target_->IsDestroyed());
  }
  // Hands the playable to the runner while it plays.
  void List();

  std::weak_ptr<TweenRunner> runner_;
  std::function<void()> on_complete_;
  const Object* target_;
  std::weak_ptr<const Object> target_life_;
  double duration_;
  double delay_ = 0;
  double elapsed_ = 0;
  bool unscaled_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
  bool begun_ = false;
  bool listed_ = false;  // in the runner's list
  bool nested_ = false;  // moved by a sequence, not by the runner
};

}  // namespace bc::engine::tween
