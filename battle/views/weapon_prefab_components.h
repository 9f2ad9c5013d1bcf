#pragma once

namespace bc::battle {

// Lets character and panel templates carry the weapon visuals. References
// are child paths from the template's root, lists of them lists of paths;
// materials are named:
//   {"type": "WeaponCharacter", "characterBodySpriteList": ["Body/Head"],
//    "defaultMaterial": "Sprite", "manaFullMaterial": "Glow", "obj_TrailEffect": ["Trail"]}
//   {"type": "WeaponShifter", "weaponSprite": "W", "weaponHandleSprite": "H",
//    "weaponTrailSprite": "T", "anim": "", "objCharacterModel": "C",
//    "objWeaponModel": "W", "skillRangeGroup": "Range", "weaponSpriteList": ["W", "H"]}
//   {"type": "WeaponInfo_OutGame_Popup", "textWeaponTite": "...", "textWeaponAttack": "...",
//    "imgWeapon": "...", "textElseTitle": "...", "textElseDesc": "..."}
// Safe to call again.
void RegisterWeaponPrefabComponents();

}  // namespace bc::battle
