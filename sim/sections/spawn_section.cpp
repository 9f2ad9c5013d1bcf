/*
 * Runs the spawn section: Init rewinds the timer and cursors, and Update plays the asset's actions
 * through RunActions until the list is finished. The tutorial skips the actions and moves on at
 * once.
 */
#include "sim/sections/section_data_assets.h"
#include "sim/sections/section_patterns.h"
#include "sim/sections/turn_sections.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_rules.h"

namespace bc::sim {

void SpawnSection::OnSpawnSection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  auto& c = b.Section<SpawnSectionComponent>();
  g.TurnSection = EGameTurnSection::SpawnSection;
  c.SectionTimer.Reset();
  c.CurrentActionIdx = 0;
  c.CurrentSpawnIdx = 0;
  // A stage equal to the count is still played. With 20 stages, StageTurn 20 spawns as usual and
  // 21 marks the game as clear.
  if (g.StageTurn > BattleRules::Current().StageCount(g.ModeId)) c.IsGameClear = true;
}

void SpawnSection::OnSpawnSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& c = b.Section<SpawnSectionComponent>();
  if (b.Globals().GameStartState == EGameStartState::Tutorial) {
    b.NextSection(EGameTurnSection::SpawnSection);
    return;
  }
  if (c.IsGameClear) return;  // past the mode's last stage: the section stays
  if (!SectionPatterns::RunActions(f, AssetGetter::GetTurnSectionData<SpawnSectionData>(f), c.CurrentActionIdx)) return;
  c.CurrentActionIdx = 0;
  b.NextSection(EGameTurnSection::SpawnSection);
}

}  // namespace bc::sim
