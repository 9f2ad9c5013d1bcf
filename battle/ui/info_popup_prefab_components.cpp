/*
 * Registers the readers for the ability popup, the weapon popup and the skill entries they show.
 * Each reader adds its component to the object being built and then links the fields by key, so
 * the popups hold references to parts of the template and create nothing themselves.
 */
#include "battle/ui/info_popup_prefab_components.h"

#include "battle/ui/ability_info_popup.h"
#include "battle/ui/ui_skill_item.h"
#include "battle/ui/weapon_info_popup.h"
#include "battle/views/template_list_links.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"
#include "shell/UI/ToolTip/tool_tip_prefab_components.h"

namespace bc::battle {
namespace {

using engine::GameObject;
using engine::PrefabComponents;

// The keys are spelled like the fields but are separate strings: renaming a field leaves templates
// working, while changing a key means changing each template that uses it.
void ReadUISkillItem(GameObject& o, const core::Json& j) {
  auto& entry = o.AddComponent<UISkillItem>();
  entry.LinkField(j, "anim", entry.anim);
  entry.LinkField(j, "icon", entry.icon);
  entry.LinkField(j, "button", entry.button);
  entry.LinkObject(j, "advanced", entry.advanced);
  entry.LinkObject(j, "levelGroup", entry.levelGroup);
  LinkList(entry, j, "levelSlots", entry.levelSlots);
  entry.LinkField(j, "toolTip", entry.toolTip);
}

void ReadAbilityInfoPopup(GameObject& o, const core::Json& j) {
  auto& popup = o.AddComponent<AbilityInfoPopup>();
  popup.LinkObject(j, "contents", popup.contents);
  popup.LinkField(j, "item", popup.item);
  popup.LinkField(j, "hideButton", popup.hideButton);
}

void ReadWeaponInfoPopup(GameObject& o, const core::Json& j) {
  auto& popup = o.AddComponent<WeaponInfoPopup>();
  popup.LinkField(j, "textWeaponTitle", popup.textWeaponTitle);
  popup.LinkField(j, "textWeaponAttack", popup.textWeaponAttack);
  popup.LinkField(j, "textWeaponAttackAdd", popup.textWeaponAttackAdd);
  popup.LinkField(j, "imgWeapon", popup.imgWeapon);
  popup.LinkField(j, "textElseTitle", popup.textElseTitle);
  popup.LinkField(j, "textElseDesc", popup.textElseDesc);
  // Two keys fill two separate vectors, so either list can grow or shrink in the template without
  // touching the other.
  LinkList(popup, j, "skillItemList", popup.skillItemList);
  LinkList(popup, j, "upgradeItemList", popup.upgradeItemList);
  popup.LinkField(j, "hideButton", popup.hideButton);
}

}  // namespace

void RegisterInfoPopupPrefabComponents() {
  // An entry links a tooltip, so the tooltip's readers are registered here too and callers need no
  // separate call.
  shell::RegisterToolTipPrefabComponents();
  PrefabComponents::Register("UISkillItem", ReadUISkillItem);
  PrefabComponents::Register("AbilityInfoPopup", ReadAbilityInfoPopup);
  PrefabComponents::Register("WeaponInfoPopup", ReadWeaponInfoPopup);
}

}  // namespace bc::battle
