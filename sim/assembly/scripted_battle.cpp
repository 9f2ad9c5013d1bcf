#include "sim/assembly/scripted_battle.h"

#include <optional>

#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "sim/assembly/scripted_players.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/battle_frame.h"
#include "sim/state/commands.h"
#include "sim/state/events.h"
#include "sim/state/runtime_records.h"

namespace bc::sim {
namespace {

constexpr int kPlayers = ScriptedPlayers::kPlayers;

int LivingEnemies(BattleFrame& f) {
  int n = 0;
  for (const EntityRef e : EnemyFrame::GetFilterEnemy(f)) n += f.Get<EnemyModel>(e).MEnemyState != EEnemyState::Death ? 1 : 0;
  return n;
}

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

bool ClosesTurn(EGameTurnSection s) { return s == EGameTurnSection::EndTurnSection || s == EGameTurnSection::StartTurnSection; }

// Both heroes' health and the living enemies as the turn closes.
void WriteTurnLine(BattleFrame& f, std::ostream& out, TurnSeen& turn) {
  const auto& w = f.Globals().PlayerWeaponStats;
  out << core::Format("turn {0} player {1} reached {2} health {3} {4} enemies {5}\n", turn.Number, turn.Player + 1,
                      core::EnumToString(turn.Reached), w[0].CurHealth.RoundToInt(), w[1].CurHealth.RoundToInt(), LivingEnemies(f));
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
    if (entered && ClosesTurn(g.TurnSection) && !turn.Written) WriteTurnLine(f, out, turn);
    if (entered && g.TurnSection == EGameTurnSection::StartTurnSection) turn = {++outcome.Turns, g.PlayerTurn, g.TurnSection, false};
    if (!ClosesTurn(g.TurnSection)) turn.Reached = g.TurnSection;
    outcome.Waves = g.StageTurn;
    for (const auto& e : EventsOf<EventGameResult>(f)) {
      const auto& r = e.GameResult;
      outcome.Results.push_back(core::Format("{0} {1}", r.playerRef.Number, core::EnumToString(r.resultType)));
      if (r.playerRef.IsValid() && r.playerRef.Slot() < kPlayers) resultOf[r.playerRef.Slot()] = r;
    }
    const bool bothFell = g.TurnSection == EGameTurnSection::EndTurnSection && f.Section<EndTurnSectionComponent>().IsGameEnd;
    previous = g.TurnSection;
    if ((resultOf[0] && resultOf[1]) || bothFell) {
      outcome.Ended = true;
      break;
    }
  }
  if (!turn.Written) WriteTurnLine(f, out, turn);
  for (int slot = 0; slot < kPlayers; ++slot) {
    const auto& r = resultOf[slot];
    if (!r) {
      out << core::Format("player {0} result None\n", slot + 1);
      continue;
    }
    out << core::Format("player {0} result {1} wave {2} kills {3} boss kills {4} attacks {5} damage {6} heal {7}\n", slot + 1,
                        core::EnumToString(r->resultType), r->lastWave, r->NormalKillCount, r->BossKillCount, r->AttackCount,
                        r->NormalAttackDamageAmount + r->ActiveSkillDamageAmount + r->PassiveSkillDamageAmount, r->HealAmount);
  }
  outcome.FinalChecksum = f.Checksum();
  out << core::Format("battle {0} after {1} ticks, {2} turns, wave {3}; final checksum {4}\n", outcome.Ended ? "ended" : "stopped",
                      outcome.Ticks, outcome.Turns, outcome.Waves, outcome.FinalChecksum);
  return outcome;
}

}  // namespace bc::sim
