/*
 * Registers the reader that builds an EnemyView from a template. When a template is instantiated,
 * the reader adds the component and ReadEnemyViewFields links its references and materials from
 * the JSON fields.
 */
#include "battle/views/enemy_prefab_components.h"

#include "platform/engine/animation/animation_prefab_components.h"
#include "platform/engine/render/render_prefab_components.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/widget_fields.h"

namespace bc::battle {

void ReadEnemyViewFields(EnemyView& view, const core::Json& fields) {
  view.LinkField(fields, "anim", view.anim);
  engine::ReadMaterialField(fields, "defaultMaterial", view.defaultMaterial);
  engine::ReadMaterialField(fields, "damageEffectMaterial", view.damageEffectMaterial);
  view.LinkField(fields, "monsterBodySprite", view.monsterBodySprite);
  view.LinkObject(fields, "objHpSliderGroup", view.objHpSliderGroup);
  view.LinkObject(fields, "objTrailEffect", view.objTrailEffect);
  view.LinkField(fields, "hpSlider", view.hpSlider);
}

void RegisterEnemyPrefabComponents() {
  // The registered name doubles as the "already done" flag, so a second call changes nothing.
  if (engine::PrefabComponents::IsRegistered("EnemyView")) return;
  // The render and animation components are registered too, because the view's fields refer to
  // sprite renderers and an animator.
  engine::RegisterRenderPrefabComponents();
  engine::RegisterAnimationPrefabComponents();
  engine::PrefabComponents::Register("EnemyView", [](engine::GameObject& o, const core::Json& fields) {
    ReadEnemyViewFields(o.AddComponent<EnemyView>(), fields);
  });
}

}  // namespace bc::battle
