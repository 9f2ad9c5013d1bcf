/*
 * Registers three readers that turn a template's JSON entry into a component: each adds its
 * component to the object, then fills the fields from keys of the same name. The readers run when
 * an object is built from a template, so registration has to come before that. Object references
 * go through link calls, while materials are read straight into their fields.
 */
#include "battle/views/weapon_prefab_components.h"

#include <string>
#include <string_view>
#include <vector>

#include "battle/ui/weapon_info_out_game_popup.h"
#include "battle/views/template_list_links.h"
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

}  // namespace

void RegisterWeaponPrefabComponents() {
  // The shifter's name stands for all three types, as they are registered together; a repeat call
  // leaves here before registering them twice.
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
    // The current skill and its upgrades are not template data; they arrive through
    // SetCurPlayerSkillData.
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
    // Keys are matched as spelled, so a rename here has to be made in the templates too.
    popup.LinkField(j, "textWeaponTite", popup.textWeaponTite);
    popup.LinkField(j, "textWeaponAttack", popup.textWeaponAttack);
    popup.LinkField(j, "imgWeapon", popup.imgWeapon);
    popup.LinkField(j, "textElseTitle", popup.textElseTitle);
    popup.LinkField(j, "textElseDesc", popup.textElseDesc);
  });
}

}  // namespace bc::battle
