/*
 * Teaches the template reader to build the two ability popups and their slots from JSON. Each
 * reader adds its component to the object and then links the component's references by key, so the
 * keys here have to match those in the template. References common to both popups go through one
 * reader that works on their base class.
 */
#include "battle/ui/ability_select_prefab_components.h"

#include "battle/ui/ability_select_popup.h"
#include "battle/ui/advanced_ability_select_popup.h"
#include "battle/ui/ui_ability_item.h"
#include "battle/views/template_list_links.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"

namespace bc::battle {
namespace {

using engine::GameObject;
using engine::PrefabComponents;

void ReadSlot(GameObject& o, const core::Json& j) {
  auto& slot = o.AddComponent<UIAbilityItem>();
  slot.LinkField(j, "anim", slot.anim);
  slot.LinkField(j, "icon", slot.icon);
  slot.LinkField(j, "typeIcon", slot.typeIcon);
  slot.LinkObject(j, "objSlotGroup", slot.objSlotGroup);
  slot.LinkField(j, "textTitle", slot.textTitle);
  slot.LinkField(j, "textDesc", slot.textDesc);
  slot.LinkObject(j, "objCheck", slot.objCheck);
  slot.LinkObject(j, "objSelect", slot.objSelect);
  slot.LinkField(j, "btnAbility", slot.btnAbility);
  slot.LinkObject(j, "objDimedGroup", slot.objDimedGroup);
  slot.LinkObject(j, "objSilverEffect", slot.objSilverEffect);
  slot.LinkObject(j, "objGoldEffect", slot.objGoldEffect);
}

// Takes the base class, so a reference added here reaches both popups, while one that a single
// popup owns is linked in that popup's own registration.
void ReadShared(BaseAbilitySelectPopup& popup, const core::Json& j) {
  popup.LinkObject(j, "objNonAlly", popup.objNonAlly);
  // The order in the template's list matters: a slot's place in it is the index that the popup's
  // clicks and check commands use.
  LinkList(popup, j, "uIAbilityItems_Local", popup.uIAbilityItems_Local);
  LinkList(popup, j, "uIAbilityItems_Other", popup.uIAbilityItems_Other);
  popup.LinkField(j, "ropeSlider", popup.ropeSlider);
  popup.LinkField(j, "leftTimeText", popup.leftTimeText);
  popup.LinkField(j, "contents", popup.contents);
  popup.LinkField(j, "hideButton", popup.hideButton);
  popup.LinkField(j, "infoButton", popup.infoButton);
  popup.LinkObject(j, "objOtherGroup", popup.objOtherGroup);
}

}  // namespace

void RegisterAbilitySelectPrefabComponents() {
  PrefabComponents::Register("UIAbilityItem", ReadSlot);
  PrefabComponents::Register("AbilitySelectPopup",
                             [](GameObject& o, const core::Json& j) { ReadShared(o.AddComponent<AbilitySelectPopup>(), j); });
  // The component is added under its concrete type first, because the two markers are not members
  // of the base that the shared reader sees.
  PrefabComponents::Register("AdvancedAbilitySelectPopup", [](GameObject& o, const core::Json& j) {
    auto& popup = o.AddComponent<AdvancedAbilitySelectPopup>();
    popup.LinkObject(j, "objWaiting", popup.objWaiting);
    popup.LinkObject(j, "objSelected", popup.objSelected);
    ReadShared(popup, j);
  });
}

}  // namespace bc::battle
