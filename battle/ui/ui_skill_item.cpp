/*
 * Shows one skill in a popup entry and answers taps on it. SetData keeps a copy of the skill and
 * RefreshUI fills the icon, level display and texts from it. The skill's type decides the table:
 * weapon skills for active ones, abilities for the other handled types. A tap goes to the
 * listeners first and then to the tooltip, which reads the table again from the stored copy.
 */
#include "battle/ui/ui_skill_item.h"

#include "battle/effects/remap_refs.h"
#include "data/tables/rows/ability_rows.h"
#include "data/tables/rows/weapon_rows.h"
#include "platform/engine/scene/game_object.h"
#include "shell/UI/ToolTip/tool_tip_system.h"
#include "shell/UI/localization_text.h"

namespace bc::battle {
namespace {

using data::EPlayerSkillType;

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void UISkillItem::Awake() {
  if (engine::Button* b = button.Get()) b->onClick.Add([this] { OnClickButton(); });
}

void UISkillItem::SetData(const sim::PlayerSkillData& data) {
  mPlayerSkillData = data;
  RefreshUI();
}

void UISkillItem::RefreshUI() {
  switch (mPlayerSkillData.MPlayerSkillType) {
    case EPlayerSkillType::Ability:
    case EPlayerSkillType::Passive:
    case EPlayerSkillType::Upgrade: {
      const auto row = mPlayerSkillData.GetTable<data::AbilityTable>();
      // A missing row leaves the entry showing what it showed before.
      if (!row) return;
      SetLevel(row->Grade == data::EAbilityGrade::Platinum, false, row->Level);
      if (engine::Image* image = icon.Get()) image->sprite = row->GetSprite();
      title = row->Title;
      desc = row->GetDesc();
      return;
    }
    case EPlayerSkillType::Active: {
      const auto row = mPlayerSkillData.GetTable<data::WeaponSkillTable>();
      if (!row) return;
      SetLevel(false, true, 0);
      if (engine::Image* image = icon.Get()) image->sprite = row->GetSprite();
      title = row->Title;
      desc = row->GetDesc();
      return;
    }
    default:
      return;
  }
}

void UISkillItem::SetLevel(bool isAdvanced, bool isWeaponSkill, int level) {
  // Active skills and platinum abilities have no pips; the marker appears for platinum alone.
  if (isWeaponSkill || isAdvanced) {
    SetShown(levelGroup, false);
    SetShown(advanced, isAdvanced && !isWeaponSkill);
    return;
  }
  SetShown(levelGroup, true);
  SetShown(advanced, false);
  // With three slots and level 2, slots 0 and 1 are shown and slot 2 is hidden. A level above the
  // number of slots shows them all.
  for (std::size_t i = 0; i < levelSlots.size(); ++i) SetShown(levelSlots[i], static_cast<int>(i) < level);
}

void UISkillItem::ShowToolTip() {
  switch (mPlayerSkillData.MPlayerSkillType) {
    case EPlayerSkillType::Active: {
      const auto row = mPlayerSkillData.GetTable<data::WeaponSkillTable>();
      if (!row) return;
      title = shell::LocalizationText::GetLocalText(row->Title);
      desc = row->GetDesc();
      break;
    }
    case EPlayerSkillType::Ability: {
      const auto row = mPlayerSkillData.GetTable<data::AbilityTable>();
      if (!row) return;
      title = shell::LocalizationText::GetLocalText(row->Title);
      desc = row->GetDesc();
      break;
    }
    default:
      return;  // passives and upgrades are explained by the popup itself
  }
  if (shell::BaseToolTip* tip = toolTip.Get()) shell::ToolTipSystem::ShowToolTip(*tip, title, desc);
}

void UISkillItem::OnClickButton() {
  // Listeners run before the tooltip, so one that calls SetData on this entry also changes what
  // the tooltip shows.
  if (!OnClickEvent.Empty()) OnClickEvent(mPlayerSkillData);
  ShowToolTip();
}

// OnClickEvent is not copied: listeners of the source do not hear taps on the copy and must be
// added to it separately.
engine::Component& UISkillItem::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<UISkillItem>();
  copy.mPlayerSkillData = mPlayerSkillData;
  copy.anim = anim;
  copy.icon = icon;
  copy.button = button;
  copy.advanced = advanced;
  copy.levelGroup = levelGroup;
  copy.levelSlots = levelSlots;
  copy.toolTip = toolTip;
  copy.title = title;
  copy.desc = desc;
  return copy;
}

// Covers the object references that CloneInto copies; the skill data and texts are plain values
// and need no mapping. A new reference field belongs in both methods.
void UISkillItem::RemapReferences(const engine::CloneMap& map) {
  Remap(anim, map);
  Remap(icon, map);
  Remap(button, map);
  Remap(advanced, map);
  Remap(levelGroup, map);
  RemapAll(levelSlots, map);
  Remap(toolTip, map);
}

}  // namespace bc::battle
