#pragma once

namespace bc::battle {

// Lets HUD and view templates carry the battle's bars and the pooled notice.
// References are child paths from the template's root:
//   {"type": "HealthBar", "hp": "Hp", "damaged": "Damaged", "sp": "Shield",
//    "separator": "Separator", "speed": 3, "RectWidth": 100, "Thickness": 2}
//   {"type": "BossHealthBar", "hpImage": "Fill", "bossTitle": "Title"}
//   {"type": "NotifyFont", "textNotify": "Text"}
// The separator's image names its material ("material": "HealthSeparator").
// Safe to call again.
void RegisterHudWidgetPrefabComponents();

}  // namespace bc::battle
