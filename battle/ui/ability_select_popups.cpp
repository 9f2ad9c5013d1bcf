/*
 * Binds each of the two ability choices to the simulation event that opens it, and switches the
 * boss-clear choice's markers as an opening proceeds.
 */
#include "battle/ui/ability_select_popup.h"
#include "battle/ui/advanced_ability_select_popup.h"

namespace bc::battle {

void AbilitySelectPopup::EnRollEvent() {
  BaseAbilitySelectPopup::EnRollEvent();
  EnRollOpening<sim::EventCharacterLevelUp>();
}

void AdvancedAbilitySelectPopup::EnRollEvent() {
  BaseAbilitySelectPopup::EnRollEvent();
  EnRollOpening<sim::EventCharacterBossClear>();
}

void AdvancedAbilitySelectPopup::OnOpeningStart() {
  if (objWaiting) objWaiting->SetActive(false);
  if (objSelected) objSelected->SetActive(false);
}

void AdvancedAbilitySelectPopup::OnShown(bool partnerAlive, bool rejoin) {
  // With a dead partner or on a rejoin, the marker is left as it stands.
  if (partnerAlive && !rejoin && objWaiting) objWaiting->SetActive(true);
}

}  // namespace bc::battle
