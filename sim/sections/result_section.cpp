/*
 * Closes a won battle: after the section's timed actions it announces the outcome, records the
 * clear and wave quests, and sends each player's game result. Update keeps being called
 * afterwards, so IsGameClear lets the closing part run only once.
 */
#include "data/tables/record_enums.h"
#include "sim/sections/closing_sections.h"
#include "sim/sections/section_data_assets.h"
#include "sim/sections/section_patterns.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {

void ResultSection::OnResultSection_Init(fw::Frame& f) { BattleFrame::Of(f).Globals().TurnSection = EGameTurnSection::ResultSection; }

void ResultSection::OnResultSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& c = b.Section<ResultSectionComponent>();
  if (!SectionPatterns::RunActions(f, AssetGetter::GetTurnSectionData<ResultSectionData>(f), c.CurrentActionIdx)) return;
  if (c.IsGameClear) return;
  // Set before any event goes out; later ticks stop at the check above, so quest data is not added
  // twice.
  c.IsGameClear = true;
  auto& g = b.Globals();
  const PlayerRef p = b.GetCurrentPlayerRef();
  const PlayerRef o = b.GetOtherPlayerRef(p);
  f.RaiseEvent(EventShowGameResult{p, true});
  g.PlayData[p.Slot()].IsClear = true;
  const auto* other = b.TryGet<CharacterModel>(b.GetCharacterEntity(o));
  // A fallen partner is shown a loss and gets no clear flag, and neither player gets the with-ally
  // quest. A partner without a model takes the other branch.
  if (other != nullptr && other->MCharacterState == ECharacterState::Death) {
    f.RaiseEvent(EventShowGameResult{o, false});
  } else {
    b.AddQuestData(p, FP::FromInt(g.StageTurn), data::EQuestType::WaveClearWithAlly);
    b.AddQuestData(o, FP::FromInt(g.StageTurn), data::EQuestType::WaveClearWithAlly);
    g.PlayData[o.Slot()].IsClear = true;
    f.RaiseEvent(EventShowGameResult{o, true});
  }
  // Sent last, so the clear flags and quest data are in place when CreateGameResult runs.
  for (int slot = 0; slot < kPlayerSlots; ++slot) {
    f.RaiseEvent(EventGameResult{b.CreateGameResult(g.Players[slot], GameResultType::Win)});
  }
}

}  // namespace bc::sim
