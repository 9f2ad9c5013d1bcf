/*
 * Opens a turn: it hands the turn over, retargets the enemies, advances the stage or boss counters
 * and reports the wave reached. Init does all of this, so Update leaves on its first tick.
 */
#include "sim/sections/section_data_assets.h"
#include "sim/sections/section_rules.h"
#include "sim/sections/turn_sections.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {

void StartTurnSection::OnStartTurnSection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  auto& rules = SectionRules::Current();
  g.TurnSection = EGameTurnSection::StartTurnSection;

  // The turn passes to the partner from the second turn on (from the first
  // in the tutorial), unless the partner cannot play.
  if (g.StageTurn > 0 || g.GameStartState == EGameStartState::Tutorial) {
    // Flips between slots 0 and 1.
    const int next = (g.PlayerTurn + 1) % 2;
    const EntityRef partner = b.GetCharacterEntity(PlayerRef::FromSlot(next));
    if (f.Has<CharacterModel>(partner) && !g.PlayData[next].IsDead) g.PlayerTurn = next;
  }

  // Read after the handover, so that enemies target the hero whose turn begins.
  const EntityRef hero = b.GetCurrentCharacterEntity();
  for (const EntityRef enemy : rules.Enemies(f)) rules.RetargetEnemyAtTurnStart(f, enemy, hero);

  if (g.IsBossStage) {
    g.BossStageTurn += 1;
    if (b.CheckAllBoss()) {
      g.IsBossStage = false;
      g.CurBossCount = 0;
      g.BossStageTurn = 0;
      g.BossStageWaveCount = 0;
      if (f.TryResolveList(g.PatternIdList)) f.ResolveList(g.PatternIdList).Clear();
      b.BossStage_RemoveAllEnemyAndProjectile();
    }
  }
  // StageTurn stands still during a boss stage. When the block above ends that stage, this runs in
  // the same Init, so 10 becomes 11 without an extra turn.
  if (!g.IsBossStage) g.StageTurn += 1;
  if (g.StageTurn == 1) {
    if (const auto* spawn = AssetGetter::GetTurnSectionData<SpawnSectionData>(f)) spawn->SetStagePattern(f, 1);
  }

  for (int slot = 0; slot < kPlayerSlots; ++slot) {
    // A dead player's LastWave keeps the last wave recorded while alive.
    if (g.PlayData[slot].IsDead) continue;
    g.PlayData[slot].LastWave = g.StageTurn;
    f.RaiseEvent(EventBackUpRoomInfo{.Player = g.Players[slot]});
  }
}

void StartTurnSection::OnStartTurnSection_Update(fw::Frame& f) { BattleFrame::Of(f).NextSection(EGameTurnSection::StartTurnSection); }

}  // namespace bc::sim
