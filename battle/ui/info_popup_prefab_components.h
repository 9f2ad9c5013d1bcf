#pragma once

namespace bc::battle {

// Lets the template reader build the ability and weapon info popups, their
// entries (UISkillItem) and the tooltip the entries fill.
void RegisterInfoPopupPrefabComponents();

}  // namespace bc::battle
