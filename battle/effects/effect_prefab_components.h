#pragma once

namespace bc::battle {

// Lets battle templates carry the pooled effect components:
//   {"type": "PSObject"}
//   {"type": "SelfReturn", "seconds": 2}
//   {"type": "DamageFont", "randomPosWeight": 0.2, "textDamage": "Text"}
//   {"type": "E_000013_BoxSkillRange", "box": "Box", "effectGroup": "Effect"}
//   {"type": "PSObjectPoolManager", "table": "battle/PoolTable"}
// References are child paths from the template's root (see TemplateLinked);
// templates that hold them are read with shell::LoadShellTemplate, as the
// pool table does. Safe to call again.
void RegisterEffectPrefabComponents();

}  // namespace bc::battle
