/*
 * Fills one slot of the ability choice and runs its staged reveal. Contents are set at once, while
 * the glow and the tappable state wait in a coroutine that nothing else has to drive.
 * SetInfo_Ability and SetEmpty both raise revealGeneration_, which is how a waiting reveal learns
 * that the slot has been refilled or emptied. The marks for checked, confirmed and dimmed switch
 * their own objects and pass through SetTouchable.
 */
#include "battle/ui/ui_ability_item.h"

#include <string>
#include <utility>

#include "battle/scene/sound_controller.h"
#include "platform/async/frame_waits.h"
#include "shell/Manager/sound_manager.h"
#include "shell/UI/localization_text.h"

namespace bc::battle {
namespace {

constexpr double kRevealStepSeconds = 0.5;

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The animator trigger and sound of a row's grade and level; empty for none.
struct RevealLook {
  const char* trigger = "";
  const char* sound = "";
};

RevealLook LookOf(const data::AbilityTable& row) {
  switch (row.Grade) {
    case data::EAbilityGrade::Bronze:
      return {"BronzeSlot", ""};
    case data::EAbilityGrade::Gold:
      // Only gold looks differ by level; a gold row outside levels 1 to 3 gets neither trigger nor
      // sound.
      if (row.Level == 1) return {"GoldSlot_Lv1", ""};
      if (row.Level == 2) return {"GoldSlot_Lv2", "ingame_ui_augment_silver"};
      if (row.Level == 3) return {"GoldSlot_Lv3", "ingame_ui_augment_gold"};
      return {};
    case data::EAbilityGrade::Platinum:
      return {"PlatinumSlot", ""};
    default:
      return {};
  }
}

}  // namespace

async::Task<void> UIAbilityItem::SetInfo_Ability(std::shared_ptr<const data::AbilityTable> row) {
  // Raised before the null check, so a null row also stops an earlier reveal.
  const int generation = ++revealGeneration_;
  SetShown(objSlotGroup, true);
  SetShown(objSilverEffect, false);
  SetShown(objGoldEffect, false);
  AbilityInfo = std::move(row);
  if (AbilityInfo == nullptr) co_return;
  const data::AbilityTable& info = *AbilityInfo;
  const RevealLook look = LookOf(info);
  if (anim && *look.trigger != '\0') anim->SetTrigger(look.trigger);
  if (*look.sound != '\0') {
    if (shell::SoundManager* sound = BattleSoundManager()) sound->PlayEffect(look.sound);
  }
  if (icon) icon->sprite = info.GetSprite();
  if (typeIcon) typeIcon->sprite = info.GetAbilityTypeSprite();
  if (textTitle) shell::LocalizationText::SetLocal(*textTitle.Get(), info.Title);
  if (textDesc) shell::LocalizationText::SetFont(*textDesc.Get(), info.GetDesc());

  const engine::ObjectRef<UIAbilityItem> self(this);
  const auto step = async::FromSeconds(kRevealStepSeconds);
  co_await async::Delay(step, async::DelayType::DeltaTime, GetCancellationTokenOnDestroy());
  // A newer call replaces the row that info refers to, so this check must come before info is read
  // again. The self test comes first because revealGeneration_ is itself a member.
  if (!self || generation != revealGeneration_) co_return;
  // Gold level 3 and platinum glow gold, gold level 2 glows silver, and the rest show no glow.
  const bool gold = (info.Grade == data::EAbilityGrade::Gold && info.Level == 3) ||
                    info.Grade == data::EAbilityGrade::Platinum;
  SetShown(objGoldEffect, gold);
  SetShown(objSilverEffect, info.Grade == data::EAbilityGrade::Gold && info.Level == 2);
  co_await async::Delay(step, async::DelayType::DeltaTime, GetCancellationTokenOnDestroy());
  if (!self || generation != revealGeneration_) co_return;
  SetTouchable(true);
}

void UIAbilityItem::SetEmpty() {
  // Without this a reveal still waiting would make the emptied slot tappable.
  ++revealGeneration_;
  AbilityInfo = nullptr;
  SetShown(objSlotGroup, false);
  SetShown(objSilverEffect, false);
  SetShown(objGoldEffect, false);
  SetTouchable(false);
}

void UIAbilityItem::SetCheck(bool checked) {
  SetShown(objCheck, checked);
  SetTouchable(!checked);
}

void UIAbilityItem::SetConfirm(bool confirmed) {
  SetShown(objSelect, confirmed);
  // Taking the confirmation away does not make the slot tappable again.
  if (confirmed) SetTouchable(false);
}

void UIAbilityItem::SetDimed(bool dimmed) {
  SetShown(objDimedGroup, dimmed);
  // Uncovering does not restore the contents; SetInfo_Ability shows the slot group again.
  if (!dimmed) return;
  SetShown(objSlotGroup, false);
  SetShown(objSilverEffect, false);
  SetShown(objGoldEffect, false);
  SetTouchable(false);
}

void UIAbilityItem::SetTouchable(bool touchable) {
  if (btnAbility) btnAbility->interactable = touchable;
}

}  // namespace bc::battle
