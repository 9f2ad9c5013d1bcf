/*
 * Runs the ability choice after a level-up or boss clear: Init draws offers for each player slot,
 * and Update waits for a completed choice or for the timer to run out. Offers lie in the shared
 * ShowAbilityList as one block per slot, three wide for Gold and two wide for Platinum, with -1
 * for an empty place. A completed choice first plays the asset's delay action, while a time-out
 * picks for the undecided players and leaves in the same tick. Both ways end in Continue, which
 * goes back to the level-up section while another level is due.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/rows/ability_rows.h"
#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "sim/sections/closing_sections.h"
#include "sim/sections/levelup_experience.h"
#include "sim/sections/section_data_assets.h"
#include "sim/sections/section_patterns.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_rules.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

// Without a skill holder the list is empty, so just abilities with no prerequisite can be offered.
std::vector<std::string> OwnedSkillIds(BattleFrame& f, PlayerRef p) {
  std::vector<std::string> ids;
  const auto* holder = SkillLookup::GetPlayerSkill(f, p);
  if (holder == nullptr) return ids;
  for (const EntityRef e : holder->Entries(f)) {
    if (const auto* d = f.TryGet<PlayerSkillData>(e)) ids.push_back(d->StringId.ToString());
  }
  return ids;
}

// With "A" owned, a row "B" that needs "A" may be taken, "A" itself may not, and a row "C" that
// needs "B" has to wait until "B" is owned.
bool MayTake(const data::AbilityTable& row, const std::vector<std::string>& owned) {
  if (std::find(owned.begin(), owned.end(), row.StringId) != owned.end()) return false;
  if (row.NeedAbilityId.empty()) return true;
  return std::find(owned.begin(), owned.end(), row.NeedAbilityId) != owned.end();
}

void Offer(BattleFrame& f, bool bossClear) {
  auto& g = f.Globals();
  g.AbilityConfirmedPlayerCount = 0;
  for (int i = 0; i < kPlayerSlots; ++i) {
    g.PlayerSelectEnd[i] = false;
    g.PlayerCheckIndex[i] = FP::Minus_1;
  }
  for (auto& offer : g.ShowAbilityList) offer = FP::Minus_1;
  const auto grade = bossClear ? data::EAbilityGrade::Platinum : data::EAbilityGrade::Gold;
  const int count = bossClear ? 2 : 3;
  // The flag is used up here, so the next selection is a Gold one unless another boss clear sets
  // it.
  if (bossClear) g.IsBossClear = false;
  const auto rows = data::TableLoader::GetTableList<data::AbilityTable>();
  for (int p = 0; p < kPlayerSlots; ++p) {
    const auto owned = OwnedSkillIds(f, g.Players[p]);
    std::vector<std::int32_t> candidates;
    if (rows) {
      for (const auto& row : *rows) {
        if (row->Grade == grade && MayTake(*row, owned)) candidates.push_back(row->Id);
      }
    }
    const auto shuffled = Tools::GetRandomList(candidates, f);
    // The shortage is logged but does not stop the offer; a missing table ends up here too, with
    // no candidates.
    if (static_cast<int>(shuffled.size()) < count) f.Log(fw::LogLevel::Error, "증강체의 갯수가 부족합니다!");
    // A short list offers what there is; the missing places stay -1.
    for (int j = 0; j < count && j < static_cast<int>(shuffled.size()); ++j) g.ShowAbilityList[p * count + j] = FP(shuffled[j]);
  }
  // The event always carries six places. A Platinum offer fills at most 0 to 3 for slots 0 and 1,
  // and the others keep -1.
  event_fields::PlayDataPair play{g.PlayData[0], g.PlayData[1]};
  event_fields::FpSix offers{};
  for (int i = 0; i < 6; ++i) offers[static_cast<std::size_t>(i)] = g.ShowAbilityList[i];
  if (bossClear) {
    f.RaiseEvent(EventCharacterBossClear{play, offers, kPlayerSlots});
  } else {
    f.RaiseEvent(EventCharacterLevelUp{play, offers, kPlayerSlots});
  }
}

void TimeOutChoice(BattleFrame& f, bool platinum) {
  auto& g = f.Globals();
  // Must equal the block width used in Offer: the first offer of slot 1 is at 1 * 3 = 3 for Gold
  // and 1 * 2 = 2 for Platinum.
  const int count = platinum ? 2 : 3;
  for (int i = 0; i < kPlayerSlots; ++i) {
    // An index of -1 means no pick yet, so players who have chosen, and dead ones, keep what they
    // have.
    if (g.PlayerSelectEnd[i] || g.PlayData[i].IsDead || g.PlayerCheckIndex[i] != FP::Minus_1) continue;
    g.PlayerCheckIndex[i] = FP::_0;
    const std::int32_t id = g.ShowAbilityList[i * count].AsInt();
    BattleRules::Current().AddPlayerSkillAbility(f, g.PlayerSkillArray[i], g.Players[i], id);
  }
  f.RaiseEvent(EventSelectTimeOut{{g.PlayerCheckIndex[0], g.PlayerCheckIndex[1]}});
}

void Continue(BattleFrame& f) {
  if (LevelUpExperience::HasLevelUp(f)) {
    f.MoveSection(EGameTurnSection::LevelUpSection);
  } else {
    f.NextSection(EGameTurnSection::SelectAbilitySection);
  }
}

}  // namespace

void SelectAbilitySection::OnSelectAbilitySection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  auto& c = b.Section<SelectAbilitySectionComponent>();
  const auto mode = data::TableLoader::GetTable<data::ModeTable>(g.ModeId);
  // Without a mode row the timer starts at 0, and the first Update with no completed choice times
  // out.
  c.CurSelectTimer = mode ? Tools::ConvertToFP(mode->AbilitySelectMaxTime) : FP::_0;
  c.IsSelectTimerEnd = false;
  // Has to be saved before Offer, which clears IsBossClear; TimeOutChoice needs it later to find
  // the block width.
  c.IsPlatinumAbility = g.IsBossClear;
  Offer(b, g.IsBossClear);
  g.TurnSection = EGameTurnSection::SelectAbilitySection;
}

void SelectAbilitySection::OnSelectAbilitySection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& c = b.Section<SelectAbilitySectionComponent>();
  if (c.IsChoiceComplete) {
    // Only the first action (the delay after the choice) is played.
    const auto* asset = AssetGetter::GetTurnSectionData<SelectAbilitySectionData>(f);
    // A missing asset or an empty list counts as done, so a completed choice is not held up.
    const bool done = asset == nullptr || asset->sectionActions.empty() || asset->PlayAction(f, asset->sectionActions.front().eventName);
    if (!done) return;
    c.CurrentActionIdx = 0;
    c.IsChoiceComplete = false;
    Continue(b);
    return;
  }
  // Keeps a further Update from choosing a second time after the time-out.
  if (c.IsSelectTimerEnd) return;
  c.CurSelectTimer -= f.DeltaTime;
  if (c.CurSelectTimer > FP::_0) return;
  c.CurSelectTimer = FP::_0;
  c.IsSelectTimerEnd = true;
  TimeOutChoice(b, c.IsPlatinumAbility);
  Continue(b);
}

}  // namespace bc::sim
