#pragma once

namespace bc::battle {

// Lets minion, projectile and area view templates carry their views. References are
// child paths from the template's root:
//   {"type": "MinionView", "anim": "Model"}
//   {"type": "ProjectileView"}
//   {"type": "AOE_000001_View", "animator": "Model"}   (likewise 2 to 4)
//   {"type": "AOE_000005_View"}
// Also makes "Animator" readable when nothing else has. Safe to call again.
void RegisterMinionAndAreaPrefabComponents();

}  // namespace bc::battle
