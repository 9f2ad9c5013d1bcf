#pragma once

#include "battle/scene/base_view.h"

namespace bc::battle {

// The boss-clear ability choice.
class AdvancedAbilitySelectPopup : public BaseView {
 public:
  // Re-opens the pending choice from the verified frame; runs on unawaited.
  virtual void ShowRejoin() {}
};

}  // namespace bc::battle
