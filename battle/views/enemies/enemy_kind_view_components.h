#pragma once

namespace bc::battle {

// Lets enemy view templates carry the views of the enemy kinds that show
// more than EnemyView. Each takes EnemyView's fields, plus:
//   casting kinds ("E_000002_View", "E_000006_View", "SkillEnemyView"):
//     "objNotice": a node path
//   "E_000015_View": "maskRenderer": a node path with a sprite renderer,
//     "maskSpriteDict": {"-1": "picture", "0": "picture", ...}
//   the others nothing more.
// Safe to call again.
void RegisterEnemyKindViewComponents();

}  // namespace bc::battle
