#pragma once

namespace bc::battle {

// Lets the character's view template carry its view; every reference is a
// child path from the template's root:
//   {"type": "CharacterView", "anim": "Model", "weaponCharacter": "Model",
//    "characterSprite": "Model/Body", "moveRange": "AimLine", "objRangeLink": "AimLine/Link",
//    "nickNameAndHpBarGroup": "Bars", "hpBar": "Bars/Hp", "mpBar": "Bars/Mp",
//    "objTimerCount": "Timer", "textTimerCount": "Timer/Text", "playerName": "Bars/Name",
//    "objShield": "Shield", "objShieldEffectGroup": "Shield/Ring", "objManaFull": "ManaFull"}
// It also registers the animator ({"type": "Animator"}) and a bare health bar
// ({"type": "HealthBar"}) when no reader of them is registered yet. Safe to
// call again.
void RegisterCharacterPrefabComponents();

}  // namespace bc::battle
