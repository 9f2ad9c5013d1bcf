/*
 * Binds type names used in battle templates to functions that add the matching component and read
 * its fields from JSON. The pool table builder runs the registration before it loads a template,
 * so each name is known by the time a stored row refers to it.
 */
#include "battle/effects/effect_prefab_components.h"

#include "battle/effects/box_skill_range.h"
#include "battle/effects/damage_font.h"
#include "battle/effects/ps_object_pool_manager.h"
#include "battle/effects/self_return.h"
#include "platform/core/json.h"
#include "platform/engine/render/render_prefab_components.h"
#include "platform/engine/scene/prefab.h"

namespace bc::battle {

using engine::GameObject;
using engine::PrefabComponents;

void RegisterEffectPrefabComponents() {
  // PSObjectPoolManager is registered last, so finding its name means the whole list is in place.
  // A new type belongs above it to keep that true.
  if (PrefabComponents::IsRegistered(std::string(PSObjectPoolManager::kTypeName))) return;
  engine::RegisterRenderPrefabComponents();
  // Optional in a template: the pool adds a plain PSObject to a copy that has none.
  PrefabComponents::Register("PSObject", [](GameObject& o, const core::Json&) { o.AddComponent<PSObject>(); });
  PrefabComponents::Register(std::string(PSObjectSelfReturn::kTypeName), [](GameObject& o, const core::Json& j) {
    core::ReadField(j, "seconds", o.AddComponent<PSObjectSelfReturn>().seconds);
  });
  PrefabComponents::Register(std::string(DamageFont::kTypeName), [](GameObject& o, const core::Json& j) {
    auto& font = o.AddComponent<DamageFont>();
    core::ReadField(j, "randomPosWeight", font.randomPosWeight);
    font.LinkField(j, "textDamage", font.textDamage);
  });
  PrefabComponents::Register(std::string(E_000013_BoxSkillRange::kTypeName), [](GameObject& o, const core::Json& j) {
    auto& marker = o.AddComponent<E_000013_BoxSkillRange>();
    marker.LinkObject(j, "box", marker.box);
    marker.LinkObject(j, "effectGroup", marker.effectGroup);
  });
  PrefabComponents::Register(std::string(PSObjectPoolManager::kTypeName), [](GameObject& o, const core::Json& j) {
    // Stores the path alone; the table is read in the manager's Awake.
    core::ReadField(j, "table", o.AddComponent<PSObjectPoolManager>().tablePath);
  });
}

}  // namespace bc::battle
