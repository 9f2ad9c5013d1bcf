#pragma once

namespace bc::battle {

// Lets the battle scene's template carry the five alerts with their
// references (child paths from the template's root; the boss alert's icon
// lists are lists of them) and the hit alert's "hitCountSpritesDict", an
// object from each digit "0" to "9" to its picture's name. Safe to call again.
void RegisterAlertPrefabComponents();

}  // namespace bc::battle
