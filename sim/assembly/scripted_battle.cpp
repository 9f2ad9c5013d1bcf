#include "sim/assembly/scripted_battle.h"

#include <optional>

#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/ecs/command.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/battle_frame.h"
#include "sim/state/commands.h"
#include "sim/state/events.h"
#include "sim/state/runtime_records.h"

namespace bc::sim {
namespace {

constexpr int kPlayers = 2;
constexpr std::int32_t kTickRate = 60;
constexpr std::int32_t kWeapons[kPlayers] = {1, 2};

std::vector<std::byte> Encode(const fw::Schema& schema, fw::DeterministicCommand& command) {
  fw::ByteWriter w;
  schema.WriteCommand(w, command);
  return w.Take();
}

std::string JoinJson(int slot, std::int32_t modeId) {
  RuntimePlayer rp;
  rp.playerNickname = "Player" + std::to_string(slot + 1);
  rp.uuid = "00000000-0000-0000-0000-00000000000" + std::to_string(slot + 1);
  rp.weaponId = kWeapons[slot];
  rp.weaponLevel = 1;
  rp.modeIdx = modeId;
  return rp.ToJson().dump();
}

std::optional<FPVector2> NearestLivingEnemy(BattleFrame& f, FPVector2 from) {
  std::optional<FPVector2> best;
  FP bestDistance;
  for (const EntityRef e : EnemyFrame::GetFilterEnemy(f)) {
    const auto& m = f.Get<EnemyModel>(e);
    const auto* t = f.TryGet<fw::Transform2D>(e);
    if (m.MEnemyState == EEnemyState::Death || t == nullptr) continue;
    const FP d = FPVector2::DistanceSquared(from, t->Position);
    if (!best || d < bestDistance) {
      best = t->Position;
      bestDistance = d;
    }
  }
  return best;
}

// The scripted players' commands for the next tick.
class ScriptedPlayers {
 public:
  explicit ScriptedPlayers(const fw::Schema& schema) : schema_(schema) {}

  fw::TickInput Next(BattleFrame& f, std::int32_t modeId) {
    fw::TickInput in;
    for (int slot = 0; slot < kPlayers; ++slot) {
      auto& commands = in.Players[static_cast<std::size_t>(slot)].Commands;
      if (f.Number == 0) {
        fw::PlayerJoinCommand join;
        join.RuntimePlayerJson = JoinJson(slot, modeId);
        commands.push_back(Encode(schema_, join));
        continue;
      }
      if (auto launch = Launch(f, slot)) commands.push_back(Encode(schema_, *launch));
      if (auto choice = Choice(f, slot)) commands.push_back(Encode(schema_, *choice));
    }
    return in;
  }

 private:
  std::optional<CommandMoveToTarget> Launch(BattleFrame& f, int slot) {
    const auto& g = f.Globals();
    if (g.TurnSection != EGameTurnSection::ControlSection || g.PlayerTurn != slot || !g.IsCanControl) return std::nullopt;
    const EntityRef hero = g.Characters[slot];
    const auto* model = f.TryGet<CharacterModel>(hero);
    const auto* t = f.TryGet<fw::Transform2D>(hero);
    if (model == nullptr || t == nullptr || model->MCharacterState != ECharacterState::Idle) return std::nullopt;
    if (lastLaunchTurn_[slot] == g.StageTurn * 4 + g.PlayerTurn && lastLaunchTick_[slot] + 30 > f.Number) return std::nullopt;
    const auto target = NearestLivingEnemy(f, t->Position);
    CommandMoveToTarget c;
    c.DragStartPoint = FPVector2::Zero();
    c.DragCurrentPoint = target ? *target - t->Position : FPVector2(FP::_0, FP(3));
    c.CommandPlayer = PlayerRef::FromSlot(slot);
    lastLaunchTurn_[slot] = g.StageTurn * 4 + g.PlayerTurn;
    lastLaunchTick_[slot] = f.Number;
    return c;
  }

  std::optional<CommandCheckAbilityItem> Choice(BattleFrame& f, int slot) {
    const auto& g = f.Globals();
    if (g.TurnSection != EGameTurnSection::SelectAbilitySection || g.PlayerSelectEnd[slot] || g.PlayData[slot].IsDead) {
      return std::nullopt;
    }
    if (choiceTick_[slot] + 30 > f.Number && choiceTick_[slot] != 0) return std::nullopt;
    const int count = f.Section<SelectAbilitySectionComponent>().IsPlatinumAbility ? 2 : 3;
    const FP offer = g.ShowAbilityList[slot * count];
    if (offer < FP::_0) return std::nullopt;
    CommandCheckAbilityItem c;
    c.AbilityCheckedPlayer = PlayerRef::FromSlot(slot);
    c.CheckItemIndex = 0;
    c.IsConfirmed = true;
    c.ConfirmedAbilityId = offer.AsInt();
    choiceTick_[slot] = f.Number;
    return c;
  }

  const fw::Schema& schema_;
  std::int32_t lastLaunchTurn_[kPlayers] = {-1, -1};
  std::int32_t lastLaunchTick_[kPlayers] = {0, 0};
  std::int32_t choiceTick_[kPlayers] = {0, 0};
};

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

ScriptedBattleOutcome ScriptedBattle::Run(const BattleAssembly& battle, const ScriptedBattleOptions& options, std::ostream& out) {
  const auto& simulation = battle.Simulation();
  RuntimeConfig config;
  config.Seed = options.Seed;
  config.gameModeId = static_cast<data::EGameMode>(options.ModeId);
  auto frame = simulation.NewRun({options.Seed, kPlayers, kTickRate}, config.ToJson());
  auto& f = BattleFrame::Of(*frame);
  ScriptedPlayers players(battle.Schema());
  ScriptedBattleOutcome outcome;
  std::optional<GameResultType> resultOf[kPlayers];
  EGameTurnSection previous = EGameTurnSection::None;
  TurnSeen turn;
  while (outcome.Ticks < options.MaxTicks) {
    simulation.Step(f, players.Next(f, options.ModeId), true);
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
      if (r.playerRef.IsValid() && r.playerRef.Slot() < kPlayers) resultOf[r.playerRef.Slot()] = r.resultType;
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
    out << core::Format("player {0} result {1}\n", slot + 1, resultOf[slot] ? core::EnumToString(*resultOf[slot]) : std::string("None"));
  }
  outcome.FinalChecksum = f.Checksum();
  out << core::Format("battle {0} after {1} ticks, {2} turns, wave {3}; final checksum {4}\n", outcome.Ended ? "ended" : "stopped",
                      outcome.Ticks, outcome.Turns, outcome.Waves, outcome.FinalChecksum);
  return outcome;
}

}  // namespace bc::sim
