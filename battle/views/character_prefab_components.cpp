/*
 * Registers the reader that turns a template's JSON entry into a CharacterView, along with the
 * weapon, animation and HUD widget readers.
 */
#include "battle/views/character_prefab_components.h"

#include "battle/ui/hud_widget_prefab_components.h"
#include "battle/views/character_view.h"
#include "battle/views/weapon_prefab_components.h"
#include "platform/core/json.h"
#include "platform/engine/animation/animation_prefab_components.h"
#include "platform/engine/scene/prefab.h"

namespace bc::battle {

void RegisterCharacterPrefabComponents() {
  using engine::GameObject;
  using engine::PrefabComponents;
  // The CharacterView entry doubles as the mark that all of this has run, so it guards the calls
  // below as well.
  if (PrefabComponents::IsRegistered("CharacterView")) return;
  RegisterWeaponPrefabComponents();
  engine::RegisterAnimationPrefabComponents();
  RegisterHudWidgetPrefabComponents();
  PrefabComponents::Register("CharacterView", [](GameObject& o, const core::Json& j) {
    auto& view = o.AddComponent<CharacterView>();
    // LinkObject serves the members that hold a whole object, LinkField those that hold a
    // component. The references are usable once the template's links are resolved, which the base
    // view does in OnInitialize.
    view.LinkField(j, "anim", view.anim);
    view.LinkField(j, "weaponCharacter", view.weaponCharacter);
    view.LinkField(j, "characterSprite", view.characterSprite);
    view.LinkField(j, "moveRange", view.moveRange);
    view.LinkObject(j, "objRangeLink", view.objRangeLink);
    view.LinkObject(j, "nickNameAndHpBarGroup", view.nickNameAndHpBarGroup);
    view.LinkField(j, "hpBar", view.hpBar);
    view.LinkField(j, "mpBar", view.mpBar);
    view.LinkObject(j, "objTimerCount", view.objTimerCount);
    view.LinkField(j, "textTimerCount", view.textTimerCount);
    view.LinkField(j, "playerName", view.playerName);
    view.LinkObject(j, "objShield", view.objShield);
    view.LinkObject(j, "objShieldEffectGroup", view.objShieldEffectGroup);
    view.LinkObject(j, "objManaFull", view.objManaFull);
  });
}

}  // namespace bc::battle
