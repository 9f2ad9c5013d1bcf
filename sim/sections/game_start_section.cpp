/*
 * Sets up the battle's global state and holds the battle until it can begin. Init allocates the
 * shared lists, sets the starting values and builds the map; Update then polls GameStartState and
 * starts either the tutorial stage or the first normal stage.
 */
#include "sim/sections/section_rules.h"
#include "sim/sections/turn_sections.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_map.h"

namespace bc::sim {

void GameStartSection::OnGameStartSection_Init(fw::Frame& f) {
  auto& g = BattleFrame::Of(f).Globals();
  auto& rules = SectionRules::Current();
  g.TurnSection = EGameTurnSection::GameStartSection;
  g.SpawnEnemyList = f.AllocateList<EntityRef>(8);
  g.SpawnProjectileList = f.AllocateList<EntityRef>(8);
  g.SpawnMinionList = f.AllocateList<EntityRef>(8);
  g.Level = FP::_1;
  g.ShowAbilityCount = 3;
  g.CurExp = FP::_0;
  g.PlayerTurn = 0;
  g.StageTurn = 0;
  // Without experience rows MaxExp keeps its value; LevelUpExperience::HasLevelUp ignores a
  // requirement of 0 or less.
  if (const auto maxExp = rules.FirstMaxExp()) g.MaxExp = *maxExp;
  g.CharacterMoveTimeScale = FP::_1;
  g.EnemyPatternSpawner = rules.CreatePatternSpawner(f);
  g.PatternIdList = f.AllocateList<std::int32_t>(8);
  g.PatternNotifyList = f.AllocateList<EntityRef>(8);
  // The map comes last, when the lists and the pattern spawner already exist.
  BattleMap::CreateFromRuntimeConfig(f);
}

void GameStartSection::OnGameStartSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  switch (g.GameStartState) {
    case EGameStartState::Tutorial:
      b.StartTutorialStage();
      b.MoveSection(EGameTurnSection::MoveTutorialSection);
      break;
    case EGameStartState::Common:
      for (int slot = 0; slot < kPlayerSlots; ++slot) {
        // One slot that is not ready ends the tick, and the check starts over on the next. The
        // tutorial case has no such wait.
        if (!g.PlayData[slot].IsReady) return;
      }
      b.StartStage();
      b.NextSection(EGameTurnSection::GameStartSection);
      break;
    default:
      break;  // no player has joined yet
  }
}

}  // namespace bc::sim
