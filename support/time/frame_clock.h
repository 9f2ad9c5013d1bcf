#pragma once

#include <functional>

namespace bc::support::time {

// The engine's unscaled time since start, in 32-bit seconds, as sampled at
// initialisation, at every frame start and at focus changes.
class FrameClock {
 public:
  explicit FrameClock(std::function<double()> unscaled_time) : source_(std::move(unscaled_time)) {}

  void Initialize() { Sample(); }
  void Sample() { value_ = static_cast<float>(source_()); }
  void OnApplicationFocus(bool) { Sample(); }
  float Time() const { return value_; }

 private:
  std::function<double()> source_;
  float value_ = 0.0f;
};

}  // namespace bc::support::time
