#include "shell/Etc/tween_scaler.h"

namespace bc::shell {

void TweenScaler::Play(std::function<void()> endAction, std::function<void()> startAction) {
  if (startAction) startAction();
  if (endAction) endAction();
}

}  // namespace bc::shell
