#include "sim/assembly/scripted_players.h"

#include <optional>
#include <string>

#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/runtime_records.h"

namespace bc::sim {
namespace {

std::vector<std::byte> Encode(const fw::Schema& schema, fw::DeterministicCommand& command) {
  fw::ByteWriter w;
  schema.WriteCommand(w, command);
  return w.Take();
}

std::string JoinJson(int slot, std::int32_t modeId, const ScriptedLoadout& loadout) {
  RuntimePlayer rp;
  rp.playerNickname = "Player" + std::to_string(slot + 1);
  rp.uuid = "00000000-0000-0000-0000-00000000000" + std::to_string(slot + 1);
  rp.weaponId = loadout.WeaponId;
  rp.weaponLevel = loadout.WeaponLevel;
  rp.upgradeIdList = loadout.UpgradeIds;
  rp.masteryKeyList = loadout.MasteryKeys;
  rp.masteryValueList = loadout.MasteryValues;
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

}  // namespace

fw::TickInput ScriptedPlayers::Next(BattleFrame& f) {
  fw::TickInput in;
  for (int slot = 0; slot < kPlayers; ++slot) {
    auto& commands = in.Players[static_cast<std::size_t>(slot)].Commands;
    if (f.Number == 0) {
      fw::PlayerJoinCommand join;
      join.RuntimePlayerJson = JoinJson(slot, modeId_, loadouts_[static_cast<std::size_t>(slot)]);
      commands.push_back(Encode(schema_, join));
      continue;
    }
    if (auto launch = Launch(f, slot)) commands.push_back(Encode(schema_, *launch));
    if (auto choice = Choice(f, slot)) commands.push_back(Encode(schema_, *choice));
  }
  return in;
}

std::optional<CommandMoveToTarget> ScriptedPlayers::Launch(BattleFrame& f, int slot) {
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

std::optional<CommandCheckAbilityItem> ScriptedPlayers::Choice(BattleFrame& f, int slot) {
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

}  // namespace bc::sim
