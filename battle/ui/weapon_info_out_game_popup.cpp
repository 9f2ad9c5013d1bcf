/*
 * Writes a weapon skill's texts on the panel, hides the panel on closing and supports copying it
 * from a template.
 */
#include "battle/ui/weapon_info_out_game_popup.h"

#include "battle/effects/remap_refs.h"
#include "platform/engine/scene/game_object.h"

namespace bc::battle {

void WeaponInfo_OutGame_Popup::ShowSkillInfo(const data::WeaponSkillTable& skill) {
  if (textElseTitle) textElseTitle->text = skill.Title;
  if (textElseDesc) textElseDesc->text = skill.GetDesc();
}

// The object is only deactivated, so its texts remain for the next showing.
void WeaponInfo_OutGame_Popup::OnClickClosePopup() { gameObject().SetActive(false); }

engine::Component& WeaponInfo_OutGame_Popup::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<WeaponInfo_OutGame_Popup>();
  copy.textWeaponTite = textWeaponTite;
  copy.textWeaponAttack = textWeaponAttack;
  copy.imgWeapon = imgWeapon;
  copy.textElseTitle = textElseTitle;
  copy.textElseDesc = textElseDesc;
  return copy;
}

// The copied references still name the source's widgets until they are mapped here, so a field
// left out would keep the copy tied to the source.
void WeaponInfo_OutGame_Popup::RemapReferences(const engine::CloneMap& map) {
  Remap(textWeaponTite, map);
  Remap(textWeaponAttack, map);
  Remap(imgWeapon, map);
  Remap(textElseTitle, map);
  Remap(textElseDesc, map);
}

}  // namespace bc::battle
