#pragma once

namespace bc::battle {

// Lets the battle scene's template carry the HUD: "MainUI" with its
// references (child paths from the template's root; "bossHpBarList" a list
// of them), "BossHealthBar" ("hpImage", "bossTitle") unless a reader of it is
// already registered, and the five alerts. Safe to call again.
void RegisterHudPrefabComponents();

}  // namespace bc::battle
