/*
 * Plays the section's timed actions, then decides whether the players get an ability choice. A
 * boss clear or a full experience pool leads to the next section; otherwise the battle goes
 * directly to the end of turn.
 */
#include "sim/sections/closing_sections.h"
#include "sim/sections/levelup_experience.h"
#include "sim/sections/section_data_assets.h"
#include "sim/sections/section_patterns.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {

void LevelUpSection::OnLevelUpSection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  b.Section<LevelUpSectionComponent>().CurrentActionIdx = 0;
  b.Globals().TurnSection = EGameTurnSection::LevelUpSection;
}

void LevelUpSection::OnLevelUpSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& c = b.Section<LevelUpSectionComponent>();
  if (!SectionPatterns::RunActions(f, AssetGetter::GetTurnSectionData<LevelUpSectionData>(f), c.CurrentActionIdx)) return;
  auto& g = b.Globals();
  // Tested first, so a boss clear leaves the experience pool untouched for a later visit.
  if (g.IsBossClear) {
    // A boss clear always grants a choice, without a level.
    b.NextSection(EGameTurnSection::LevelUpSection);
  } else if (LevelUpExperience::HasLevelUp(f)) {
    // One visit spends one level only; any surplus stays in the pool and is tested on the next
    // visit.
    LevelUpExperience::LevelUp(f);
    b.NextSection(EGameTurnSection::LevelUpSection);
  } else {
    b.MoveSection(EGameTurnSection::EndTurnSection);
  }
}

}  // namespace bc::sim
