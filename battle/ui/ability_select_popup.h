#pragma once

#include "battle/ui/base_ability_select_popup.h"

namespace bc::battle {

// The level-up ability choice: three offers per player.
class AbilitySelectPopup : public BaseAbilitySelectPopup {
 public:
  void EnRollEvent() override;
  // Re-opens the pending choice from the verified frame after a
  // resynchronisation; runs on unawaited.
  virtual void ShowRejoin() { Rejoin(); }

 protected:
  int OffersPerPlayer() const override { return kLevelUpOffers; }
};

}  // namespace bc::battle
