#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/tween/playable.h"

namespace bc::engine {
class Engine;
}

namespace bc::engine::tween {

// Moves an engine's playing tweens and sequences once per frame, in the
// Tweens phase, in the order they started playing: by the frame's scaled
// time, or by its real time for those set to run unscaled. One runner per
// engine; it lives as long as the engine's phase hook that drives it.
// Main thread only.
class TweenRunner {
 public:
  // The runner of the running engine, hooked into its Tweens phase on first
  // use; InvalidOperationException when no engine runs.
  static std::shared_ptr<TweenRunner> Current();

  // Playables moved in each frame (a new one from the next Tweens phase).
  std::size_t PlayingCount() const noexcept { return playing_.size(); }

  void Update(double scaled_delta, double unscaled_delta);

 private:
  friend class Playable;
  void Add(std::shared_ptr<Playable> playable);

  std::vector<std::shared_ptr<Playable>> playing_;
};

}  // namespace bc::engine::tween
