#include "battle/views/weapon_prefab_components.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/ui/weapon_info_out_game_popup.h"
#include "battle/views/weapon_character.h"
#include "battle/views/weapon_shifter.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/engine/render/render_prefab_components.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/widget_fields.h"

namespace bc::battle {

namespace {

using engine::GameObject;
using engine::PrefabComponents;

template <typename T>
void LinkList(shell::TemplateLinked& linked, const core::Json& fields, std::string_view key,
              std::vector<engine::ObjectRef<T>>& list) {
  const auto it = fields.find(std::string(key));
  if (it == fields.end() || it->is_null()) return;
  if (!it->is_array()) {
    throw core::FormatException("Template field '" + std::string(key) + "' must be a list of node paths.");
  }
  list.resize(it->size());  // no growth after this: the links bind into the elements
  for (std::size_t i = 0; i < it->size(); ++i) {
    if constexpr (std::is_same_v<T, GameObject>) {
      linked.LinkObject(core::Json{{std::string(key), (*it)[i]}}, key, list[i]);
    } else {
      linked.LinkField(core::Json{{std::string(key), (*it)[i]}}, key, list[i]);
    }
  }
}

}  // namespace

void RegisterWeaponPrefabComponents() {
  if (PrefabComponents::IsRegistered("WeaponShifter")) return;
  engine::RegisterRenderPrefabComponents();
  PrefabComponents::Register("WeaponCharacter", [](GameObject& o, const core::Json& j) {
    auto& hero = o.AddComponent<WeaponCharacter>();
    LinkList(hero, j, "characterBodySpriteList", hero.characterBodySpriteList);
    engine::ReadMaterialField(j, "defaultMaterial", hero.defaultMaterial);
    engine::ReadMaterialField(j, "manaFullMaterial", hero.manaFullMaterial);
    LinkList(hero, j, "obj_TrailEffect", hero.obj_TrailEffect);
  });
  PrefabComponents::Register("WeaponShifter", [](GameObject& o, const core::Json& j) {
    auto& shifter = o.AddComponent<WeaponShifter>();
    shifter.LinkField(j, "weaponSprite", shifter.weaponSprite);
    shifter.LinkField(j, "weaponHandleSprite", shifter.weaponHandleSprite);
    shifter.LinkField(j, "weaponTrailSprite", shifter.weaponTrailSprite);
    shifter.LinkField(j, "anim", shifter.anim);
    shifter.LinkObject(j, "objCharacterModel", shifter.objCharacterModel);
    shifter.LinkObject(j, "objWeaponModel", shifter.objWeaponModel);
    shifter.LinkObject(j, "skillRangeGroup", shifter.skillRangeGroup);
    LinkList(shifter, j, "weaponSpriteList", shifter.weaponSpriteList);
  });
  PrefabComponents::Register("WeaponInfo_OutGame_Popup", [](GameObject& o, const core::Json& j) {
    auto& popup = o.AddComponent<WeaponInfo_OutGame_Popup>();
    popup.LinkField(j, "textWeaponTite", popup.textWeaponTite);
    popup.LinkField(j, "textWeaponAttack", popup.textWeaponAttack);
    popup.LinkField(j, "imgWeapon", popup.imgWeapon);
    popup.LinkField(j, "textElseTitle", popup.textElseTitle);
    popup.LinkField(j, "textElseDesc", popup.textElseDesc);
  });
}

}  // namespace bc::battle
