#pragma once

#include <functional>

#include "platform/engine/scene/component.h"

namespace bc::shell {

// Placeholder of the popups' opening and closing animation: runs the start
// action and then the end action at once. The tweened component replaces it.
class TweenScaler : public engine::Component {
 public:
  bool IsPlaying = false;
  virtual void Play(std::function<void()> endAction = {}, std::function<void()> startAction = {});
};

}  // namespace bc::shell
