/*
 * Fills the weapon popup for one player from a battle frame and the data tables, then shows it.
 * Show runs SetWeaponInfo, which sets the weapon's own texts and picture first and the skill and
 * upgrade entries after them. Tapping an entry calls back into the popup, which writes that
 * skill's title and description into the one pair of labels the entries share. Hide deactivates
 * the object and leaves the filled contents in place.
 */
#include "battle/ui/weapon_info_popup.h"

#include <memory>
#include <optional>
#include <string>

#include "battle/scene/fixed_point_conversion.h"
#include "data/tables/rows/ability_rows.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/core/composite_format.h"
#include "platform/engine/scene/game_object.h"
#include "shell/UI/localization_text.h"
#include "sim/state/battle_frame.h"

namespace bc::battle {
namespace {

std::shared_ptr<const data::WeaponStatTable> FirstLevelStats(std::int32_t weaponId) {
  const auto rows = data::TableLoader::GetTableList<data::WeaponStatTable>();
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    // The first row for the weapon at level 1 wins; a missing table or row gives null, and the
    // caller then leaves the attack text alone.
    if (row->WeaponId == weaponId && row->Level == 1) return row;
  }
  return nullptr;
}

void SetLocal(const engine::ObjectRef<engine::TextLabel>& label, std::string_view key) {
  if (engine::TextLabel* l = label.Get()) shell::LocalizationText::SetLocal(*l, key);
}

void SetText(const engine::ObjectRef<engine::TextLabel>& label, std::string_view text) {
  if (engine::TextLabel* l = label.Get()) shell::LocalizationText::SetFont(*l, text);
}

// The entry shows `data` and hands a tap to `onTap`; listeners of an earlier
// filling are dropped.
template <typename OnTap>
void Fill(UISkillItem& entry, const sim::PlayerSkillData& data, OnTap onTap) {
  entry.SetData(data);
  // The same entries are filled at each showing; without clearing, a tap would call one listener
  // for every earlier filling.
  entry.OnClickEvent.Clear();
  entry.OnClickEvent.Add(onTap);
}

}  // namespace

void WeaponInfoPopup::Awake() {
  if (engine::Button* button = hideButton.Get()) button->onClick.Add([this] { Hide(); });
}

void WeaponInfoPopup::Show(const fw::Frame& frame, fw::PlayerRef player) {
  SetWeaponInfo(frame, player);
  gameObject().SetActive(true);
}

void WeaponInfoPopup::SetWeaponInfo(const fw::Frame& frame, fw::PlayerRef player) {
  const int slot = player.Slot();
  // The slot indexes PlayerWeaponStats below, so a value other than 0 or 1 stops here with the
  // contents unchanged.
  if (slot < 0 || slot > 1) return;
  // The stat and skill lookups take the frame mutable but only read it.
  auto& battle = sim::BattleFrame::Of(const_cast<fw::Frame&>(frame));
  const std::int32_t weaponId = battle.Globals().PlayerWeaponStats[slot].WeaponId;
  const fw::FP totalAttack = battle.GetTotalStat(player, sim::ETotalStat::Attack);

  if (const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(weaponId)) {
    SetLocal(textWeaponTitle, weapon->Title);
    if (const auto stats = FirstLevelStats(weaponId)) SetText(textWeaponAttack, core::FormatArg(stats->Attack).ToString());
    std::string added = "+";
    // F0 prints no decimals, so a total attack of 120 reads +120.
    added += core::FormatArg(ToFloat(totalAttack)).ToString("F0");
    SetText(textWeaponAttackAdd, added);
    if (engine::Image* image = imgWeapon.Get()) image->sprite = weapon->GetUISprite();
  }

  const sim::PlayerSkill* skills = sim::SkillLookup::GetPlayerSkill(battle, player);
  if (skills == nullptr) return;
  // The callbacks stored in the entries capture this popup, so it must outlive any tap on them.
  const auto showSkill = [this](const sim::PlayerSkillData& d) { ShowSkillInfo(d); };
  // The position in the list decides the role: entry 0 shows the passive skill and entry 1 the
  // active one. A short list or an unset entry is skipped.
  if (skillItemList.size() > 0 && skillItemList[0]) Fill(*skillItemList[0].Get(), skills->GetPassiveSkillData(battle), showSkill);
  if (skillItemList.size() > 1 && skillItemList[1]) Fill(*skillItemList[1].Get(), skills->GetActiveSkillData(battle), showSkill);

  const auto upgrades = skills->GetPlayerUpgradeDataList(battle);
  const auto showUpgrade = [this](const sim::PlayerSkillData& d) { ShowUpgradeInfo(d); };
  for (std::size_t k = 0; k < upgradeItemList.size(); ++k) {
    UISkillItem* entry = upgradeItemList[k].Get();
    if (entry == nullptr) continue;
    // Shown again for a player with more upgrades than the last one looked at.
    entry->gameObject().SetActive(k < upgrades.size());
    // With four entries and two upgrades, entries 0 and 1 are filled and 2 and 3 stay hidden.
    // Upgrades beyond the number of entries are not shown.
    if (k < upgrades.size()) Fill(*entry, upgrades[k], showUpgrade);
  }
}

void WeaponInfoPopup::Hide() { gameObject().SetActive(false); }

void WeaponInfoPopup::ShowSkillInfo(const sim::PlayerSkillData& data) {
  // Only active skills have their row in the weapon skill table; the passive entry's data is
  // looked up in the ability table, as upgrades are.
  if (data.MPlayerSkillType != data::EPlayerSkillType::Active) {
    ShowUpgradeInfo(data);
    return;
  }
  const auto row = data.GetTable<data::WeaponSkillTable>();
  if (!row) return;
  SetLocal(textElseTitle, row->Title);
  SetText(textElseDesc, row->GetDesc());
}

void WeaponInfoPopup::ShowUpgradeInfo(const sim::PlayerSkillData& data) {
  const auto row = data.GetTable<data::AbilityTable>();
  // Without a row the labels keep the text of the last tap.
  if (!row) return;
  SetLocal(textElseTitle, row->Title);
  SetText(textElseDesc, row->GetDesc());
}

}  // namespace bc::battle
