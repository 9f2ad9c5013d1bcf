/*
 * Plays both sides of a local battle by turning each frame into the tick input for the next step.
 * Tick 0 sends only the joins, with loadouts built from the weapon and mastery tables; from then
 * on each slot is asked for an aim and for an ability choice. Between ticks the object keeps the
 * drag in progress, the last launch and choice ticks and its own generator, so Next should be
 * called once per tick, in order, starting with frame 0.
 */
#include "sim/assembly/scripted_players.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/tables/record_enums.h"
#include "data/tables/rows/item_rows.h"
#include "data/tables/rows/quest_rows.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/assembly/launch_aim.h"
#include "sim/state/input.h"
#include "sim/state/runtime_records.h"

namespace bc::sim {
namespace {

constexpr std::int32_t kReturningWeaponLevel = 9;
constexpr std::int32_t kMasteryStepsClaimed = 6;
// A launch or a choice the frame did not take is made again this much later.
constexpr std::int32_t kRetryTicks = 30;

std::vector<std::byte> Encode(const fw::Schema& schema, fw::DeterministicCommand& command) {
  fw::ByteWriter w;
  schema.WriteCommand(w, command);
  return w.Take();
}

std::vector<std::byte> Encode(Input input) {
  fw::ByteWriter w;
  fw::Serializer s(w);
  input.Serialize(s);
  return w.Take();
}

std::string JoinJson(int slot, std::int32_t modeId, const ScriptedLoadout& loadout) {
  RuntimePlayer rp;
  rp.playerNickname = "Player" + std::to_string(slot + 1);
  // The slot supplies the last digit, so the id keeps its length for slots 0 to 8.
  rp.uuid = "00000000-0000-0000-0000-00000000000" + std::to_string(slot + 1);
  rp.weaponId = loadout.WeaponId;
  rp.weaponLevel = loadout.WeaponLevel;
  rp.upgradeIdList = loadout.UpgradeIds;
  rp.masteryKeyList = loadout.MasteryKeys;
  rp.masteryValueList = loadout.MasteryValues;
  rp.modeIdx = modeId;
  return rp.ToJson().dump();
}

bool IsMasteryStat(std::int32_t itemId) {
  const auto item = data::TableLoader::GetTable<data::ItemTable>(itemId);
  return item && item->Type == static_cast<std::int32_t>(data::EItemType::MasteryStat);
}

// The mastery stats the first steps of the mastery track reward, summed per
// stat in the order the stats first appear.
void AddMasteryOfClaimedSteps(ScriptedLoadout& loadout) {
  // Without the table the loadout simply has no mastery stats.
  const auto steps = data::TableLoader::GetTableList<data::WeaponMasteryTable>();
  if (!steps) return;
  for (const auto& step : *steps) {
    // Later steps are skipped rather than ending the loop, so the rows need not be sorted by
    // Index.
    if (step->Index > kMasteryStepsClaimed) continue;
    // The two lists are read in pairs and only as far as the shorter one goes.
    for (std::size_t i = 0; i < step->ItemId.size() && i < step->ItemValue.size(); ++i) {
      const std::int32_t key = step->ItemId[i];
      if (!IsMasteryStat(key)) continue;
      const auto at = std::find(loadout.MasteryKeys.begin(), loadout.MasteryKeys.end(), key);
      if (at == loadout.MasteryKeys.end()) {
        loadout.MasteryKeys.push_back(key);
        loadout.MasteryValues.push_back(step->ItemValue[i]);
      } else {
        // Keys and values share their index. Steps that give stat 7 the values 2 and then 3 leave
        // one key 7 with the value 5.
        loadout.MasteryValues[static_cast<std::size_t>(at - loadout.MasteryKeys.begin())] += step->ItemValue[i];
      }
    }
  }
}

}  // namespace

ScriptedLoadout ScriptedPlayers::ReturningPlayer(std::int32_t weaponId) {
  ScriptedLoadout loadout{weaponId, kReturningWeaponLevel, {}, {}, {}};
  // An unknown weapon gets no upgrades, but the mastery stats below are still added.
  if (const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(weaponId)) {
    // One upgrade from each open group: line A, line B, line A.
    const data::IntList* lines[] = {&weapon->UpgradeAbility_A, &weapon->UpgradeAbility_B, &weapon->UpgradeAbility_A};
    // The group number is also the index within the line, so the picks are A[0], B[1] and A[2]. A
    // line too short for its group adds nothing.
    for (std::size_t group = 0; group < 3; ++group) {
      if (group < lines[group]->size()) loadout.UpgradeIds.push_back((*lines[group])[group]);
    }
  }
  AddMasteryOfClaimedSteps(loadout);
  return loadout;
}

ScriptedPlayers::Loadouts ScriptedPlayers::ReturningPlayers() { return {ReturningPlayer(1), ReturningPlayer(6)}; }

fw::TickInput ScriptedPlayers::Next(BattleFrame& f) {
  fw::TickInput in;
  if (f.Number == 0) {
    // The draw is made on a local copy rather than on f.RNG itself, and choices_ then runs
    // separately from the battle's generator.
    fw::RngSession run = f.RNG;
    choices_ = fw::RngSession::FromSeed(static_cast<std::int32_t>(run.NextUInt32()));
  }
  for (int slot = 0; slot < kPlayers; ++slot) {
    auto& tick = in.Players[static_cast<std::size_t>(slot)];
    if (f.Number == 0) {
      fw::PlayerJoinCommand join;
      join.RuntimePlayerJson = JoinJson(slot, modeId_, loadouts_[static_cast<std::size_t>(slot)]);
      tick.Commands.push_back(Encode(schema_, join));
      continue;
    }
    Aim(f, slot, tick);
    if (auto choice = Choice(f, slot)) tick.Commands.push_back(Encode(schema_, *choice));
  }
  return in;
}

void ScriptedPlayers::Aim(BattleFrame& f, int slot, fw::PlayerTick& tick) {
  auto& drag = drag_[slot];
  const auto& g = f.Globals();
  const EntityRef hero = g.Characters[slot];
  const auto* model = f.TryGet<CharacterModel>(hero);
  const auto* t = f.TryGet<fw::Transform2D>(hero);
  const bool controls = g.TurnSection == EGameTurnSection::ControlSection && g.PlayerTurn == slot && g.IsCanControl;
  // Losing control or leaving Idle drops a drag in progress, so an old aim is not released in a
  // later turn.
  if (!controls || model == nullptr || t == nullptr || model->MCharacterState != ECharacterState::Idle) {
    drag.reset();
    return;
  }
  // One number per stage turn and player, distinct while PlayerTurn stays below 4: stage turn 3
  // with player 1 gives 13, stage turn 4 with player 0 gives 16.
  const std::int32_t turnKey = g.StageTurn * 4 + g.PlayerTurn;
  if (!drag) {
    // Only a repeat within the same turn has to wait: after a launch on tick 100 the next aim
    // starts on tick 130 at the earliest. A new turn has another key and may aim at once.
    if (lastLaunchTurn_[slot] == turnKey && lastLaunchTick_[slot] + kRetryTicks > f.Number) return;
    const auto aim = LaunchAimSearch::Best(f, slot);
    // The search runs once per drag and both end points are kept, so the held input and the
    // released command carry the same drag.
    drag = Drag{f.Number, t->Position, t->Position + aim.Drag};
  }
  // A drag started on tick 200 is held for ticks 200 to 211 and released on 212.
  if (f.Number - drag->StartTick < kAimTicks) {
    Input held;
    held.VecDragStartPoint = drag->From;
    held.VecDragCurrentPoint = drag->To;
    tick.Input = Encode(held);
    return;
  }
  // Released: the tick input has no drag any more, the command carries it.
  CommandMoveToTarget c;
  c.DragStartPoint = drag->From;
  c.DragCurrentPoint = drag->To;
  c.CommandPlayer = PlayerRef::FromSlot(slot);
  tick.Commands.push_back(Encode(schema_, c));
  lastLaunchTurn_[slot] = turnKey;
  lastLaunchTick_[slot] = f.Number;
  // With the drag cleared, a retry searches again from the hero's position at that time.
  drag.reset();
}

std::optional<CommandCheckAbilityItem> ScriptedPlayers::Choice(BattleFrame& f, int slot) {
  const auto& g = f.Globals();
  if (g.TurnSection != EGameTurnSection::SelectAbilitySection || g.PlayerSelectEnd[slot] || g.PlayData[slot].IsDead) {
    return std::nullopt;
  }
  // Zero means no choice was made yet; without that test the first 30 ticks would be refused. A
  // choice on tick 500 blocks another until 530, even in a new selection.
  if (choiceTick_[slot] + kRetryTicks > f.Number && choiceTick_[slot] != 0) return std::nullopt;
  const int count = f.Section<SelectAbilitySectionComponent>().IsPlatinumAbility ? 2 : 3;
  std::vector<int> offered;
  for (int k = 0; k < count; ++k) {
    // Each player owns a block of count entries: with three offers slot 1 reads entries 3 to 5,
    // with two it reads 2 and 3. A negative entry is not an offer.
    if (!(g.ShowAbilityList[slot * count + k] < FP::_0)) offered.push_back(k);
  }
  if (offered.empty()) return std::nullopt;
  // The draw picks a place in offered, which is mapped back to the place in the player's block:
  // with offers 0 and 2 left, drawing 1 gives k = 2.
  const int k = offered[static_cast<std::size_t>(choices_.Next(0, static_cast<std::int32_t>(offered.size())))];
  CommandCheckAbilityItem c;
  c.AbilityCheckedPlayer = PlayerRef::FromSlot(slot);
  c.CheckItemIndex = k;
  c.IsConfirmed = true;
  c.ConfirmedAbilityId = g.ShowAbilityList[slot * count + k].AsInt();
  choiceTick_[slot] = f.Number;
  return c;
}

}  // namespace bc::sim
