#pragma once

#include "auth/apple/loading_indicator.h"

namespace bc::engine {
class GameObject;
}

namespace bc::auth::apple {

// A spinner turning while its object is shown.
class NormalLoadingIndicator : public LoadingIndicator {
 public:
  void Show() override;
  void Hide() override;
  // Turns the spinner by -rotateSpeed degrees per second of frame time.
  void Update() override;

  engine::GameObject* spinner = nullptr;
  float rotateSpeed = 200;
};

}  // namespace bc::auth::apple
