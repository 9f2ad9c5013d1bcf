#pragma once

#include "battle/scene/base_view.h"

namespace bc::battle {

// The details of the abilities the local player has picked so far, opened
// from the ability choice.
class AbilityInfoPopup : public BaseView {
 public:
  // Rebuilds the list from the running game's verified frame and shows it.
  virtual void OpenPopup() {}
  virtual void HidePopup() {}
};

}  // namespace bc::battle
