#pragma once

#include "battle/ui/base_ability_select_popup.h"

namespace bc::battle {

// The boss-clear ability choice: two platinum offers per player, with a
// marker while the partner is still to choose.
class AdvancedAbilitySelectPopup : public BaseAbilitySelectPopup {
 public:
  // Shown at each opening while the partner is alive; hidden only when the
  // next opening starts.
  engine::ObjectRef<engine::GameObject> objWaiting;
  // Hidden when the popup opens.
  engine::ObjectRef<engine::GameObject> objSelected;

  void EnRollEvent() override;
  // Re-opens the pending choice from the verified frame; runs on unawaited.
  virtual void ShowRejoin() { Rejoin(); }

 protected:
  int OffersPerPlayer() const override { return kBossClearOffers; }
  void OnOpeningStart() override;
  void OnShown(bool partnerAlive, bool rejoin) override;
};

}  // namespace bc::battle
