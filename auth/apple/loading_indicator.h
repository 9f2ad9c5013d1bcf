#pragma once

#include "platform/engine/scene/component.h"

namespace bc::auth::apple {

// What the Apple sign-in shows while its page loads.
class LoadingIndicator : public engine::Component {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace bc::auth::apple
