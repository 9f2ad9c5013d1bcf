#include "battle/views/enemy_prefab_components.h"

#include <string>
#include <string_view>

#include "platform/core/errors.h"
#include "platform/engine/render/render_prefab_components.h"
#include "platform/engine/scene/prefab.h"

namespace bc::battle {
namespace {

void ReadSharedMaterial(const core::Json& fields, std::string_view key, engine::MaterialHandle& out) {
  const auto it = fields.find(std::string(key));
  if (it == fields.end() || it->is_null()) return;
  if (!it->is_string()) throw core::FormatException("The field '" + std::string(key) + "' must be a material's name.");
  out = engine::Material::Named(it->get<std::string>());
}

}  // namespace

void ReadEnemyViewFields(EnemyView& view, const core::Json& fields) {
  view.LinkField(fields, "anim", view.anim);
  ReadSharedMaterial(fields, "defaultMaterial", view.defaultMaterial);
  ReadSharedMaterial(fields, "damageEffectMaterial", view.damageEffectMaterial);
  view.LinkField(fields, "monsterBodySprite", view.monsterBodySprite);
  view.LinkObject(fields, "objHpSliderGroup", view.objHpSliderGroup);
  view.LinkObject(fields, "objTrailEffect", view.objTrailEffect);
  view.LinkField(fields, "hpSlider", view.hpSlider);
}

void RegisterEnemyPrefabComponents() {
  if (engine::PrefabComponents::IsRegistered("EnemyView")) return;
  engine::RegisterRenderPrefabComponents();
  // The engine has no reader for a bare animator; other view readers may add
  // the same one first.
  if (!engine::PrefabComponents::IsRegistered("Animator")) {
    engine::PrefabComponents::Register("Animator", [](engine::GameObject& o, const core::Json&) {
      o.AddComponent<engine::Animator>();
    });
  }
  engine::PrefabComponents::Register("EnemyView", [](engine::GameObject& o, const core::Json& fields) {
    ReadEnemyViewFields(o.AddComponent<EnemyView>(), fields);
  });
}

}  // namespace bc::battle
