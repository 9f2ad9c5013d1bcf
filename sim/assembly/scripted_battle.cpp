/*
 * Steps one battle frame tick by tick, feeding it the input ScriptedPlayers makes from that same
 * frame, until both players have a result, the game ends at the end of a turn, or MaxTicks is
 * reached. After each step Run reads the frame's globals and raised events into the outcome. A
 * turn is opened on entering StartTurnSection, followed while its sections change and written as
 * one line when it closes. The result lines and the closing summary follow once the loop is over.
 */
#include "sim/assembly/scripted_battle.h"

#include <algorithm>
#include <optional>

#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "sim/assembly/scripted_battle_lines.h"
#include "sim/assembly/scripted_players.h"
#include "sim/state/battle_frame.h"
#include "sim/state/commands.h"
#include "sim/state/events.h"
#include "sim/state/runtime_records.h"

namespace bc::sim {
namespace {

constexpr int kPlayers = ScriptedPlayers::kPlayers;

// The cast from the untyped event data is valid only because the raised slot equals the one the
// schema gives E.
template <typename E>
std::vector<E> EventsOf(const fw::Frame& f) {
  std::vector<E> out;
  const int slot = f.GetSchema().EventSlot(fw::TypeSeq<E>());
  for (const auto& raised : f.RaisedEvents()) {
    if (raised.Slot == slot) out.push_back(*static_cast<const E*>(raised.Data.get()));
  }
  return out;
}

// A turn as the per-turn line shows it: its player, and the last section
// its play reached before the end of the turn (or where the battle ended).
struct TurnSeen {
  std::int32_t Number = 0;
  std::int32_t Player = 0;
  EGameTurnSection Reached = EGameTurnSection::None;
  bool Written = true;
};

// StartTurnSection counts as well, so a turn whose EndTurnSection was not seen after any step
// still gets its line when the next one starts.
bool ClosesTurn(EGameTurnSection s) { return s == EGameTurnSection::EndTurnSection || s == EGameTurnSection::StartTurnSection; }

void WriteTurnLine(BattleFrame& f, std::ostream& out, TurnSeen& turn, ScriptedBattleOutcome& outcome) {
  out << ScriptedBattleLines::Turn(f, turn.Number, turn.Player + 1, turn.Reached);
  outcome.MaxLivingEnemies = std::max(outcome.MaxLivingEnemies, ScriptedBattleLines::LivingEnemies(f));
  turn.Written = true;
}

}  // namespace

std::unique_ptr<fw::Frame> ScriptedBattle::NewRun(const BattleAssembly& battle, const ScriptedBattleOptions& options) {
  RuntimeConfig config;
  config.Seed = options.Seed;
  config.Map.Path = "Resources/Map/Arena";
  config.gameModeId = static_cast<data::EGameMode>(options.ModeId);
  return battle.Simulation().NewRun({options.Seed, ScriptedPlayers::kPlayers, kTickRate}, config.ToJson());
}

ScriptedBattleOutcome ScriptedBattle::Run(const BattleAssembly& battle, const ScriptedBattleOptions& options, std::ostream& out) {
  const auto& simulation = battle.Simulation();
  auto frame = NewRun(battle, options);
  auto& f = BattleFrame::Of(*frame);
  ScriptedPlayers players(battle.Schema(), options.ModeId);
  ScriptedBattleOutcome outcome;
  std::optional<GameResult> resultOf[kPlayers];
  EGameTurnSection previous = EGameTurnSection::None;
  TurnSeen turn;
  while (outcome.Ticks < options.MaxTicks) {
    simulation.Step(f, players.Next(f), true);
    ++outcome.Ticks;
    if (options.KeepTickChecksums) outcome.TickChecksums.push_back(f.Checksum());
    const auto& g = f.Globals();
    const bool entered = g.TurnSection != previous;
    // This must come before the next line, which overwrites turn. Written stops a second line: a
    // turn written on entering EndTurnSection is skipped when StartTurnSection follows.
    if (entered && ClosesTurn(g.TurnSection) && !turn.Written) WriteTurnLine(f, out, turn, outcome);
    if (entered && g.TurnSection == EGameTurnSection::StartTurnSection) turn = {++outcome.Turns, g.PlayerTurn, g.TurnSection, false};
    // The closing sections are left out, otherwise a line written at EndTurnSection would lose the
    // play section the turn got to.
    if (!ClosesTurn(g.TurnSection)) turn.Reached = g.TurnSection;
    outcome.Waves = g.StageTurn;
    outcome.LevelUps += static_cast<std::int32_t>(EventsOf<EventCharacterLevelUp>(f).size());
    outcome.AbilityChoices += static_cast<std::int32_t>(EventsOf<EventAllPlayerAbilitySelect>(f).size());
    for (const auto& e : EventsOf<EventGameResult>(f)) {
      const auto& r = e.GameResult;
      outcome.Results.push_back(core::Format("{0} {1}", r.playerRef.Number, core::EnumToString(r.resultType)));
      // A result for an invalid or higher player is still listed in Results but does not count
      // towards ending the battle. A later result for the same slot replaces the earlier one.
      if (r.playerRef.IsValid() && r.playerRef.Slot() < kPlayers) resultOf[r.playerRef.Slot()] = r;
    }
    const bool bothFell = g.TurnSection == EGameTurnSection::EndTurnSection && f.Section<EndTurnSectionComponent>().IsGameEnd;
    previous = g.TurnSection;
    if ((resultOf[0] && resultOf[1]) || bothFell) {
      outcome.Ended = true;
      break;
    }
  }
  // The loop can leave in the middle of a turn, through MaxTicks or through results raised during
  // play. That last turn is written here so it also counts for MaxLivingEnemies.
  if (!turn.Written) WriteTurnLine(f, out, turn, outcome);
  for (int slot = 0; slot < kPlayers; ++slot) out << ScriptedBattleLines::Result(slot, resultOf[slot]);
  outcome.FinalChecksum = f.Checksum();
  out << core::Format("battle {0} after {1} ticks, {2} turns, wave {3}; final checksum {4}\n", outcome.Ended ? "ended" : "stopped",
                      outcome.Ticks, outcome.Turns, outcome.Waves, outcome.FinalChecksum);
  return outcome;
}

}  // namespace bc::sim
