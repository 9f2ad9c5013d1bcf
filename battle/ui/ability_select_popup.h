#pragma once

#include "battle/scene/base_view.h"

namespace bc::battle {

// The level-up ability choice.
class AbilitySelectPopup : public BaseView {
 public:
  // Re-opens the pending choice from the verified frame after a
  // resynchronisation; runs on unawaited.
  virtual void ShowRejoin() {}
};

}  // namespace bc::battle
