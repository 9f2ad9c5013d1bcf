/*
 * Applies each tick's player commands to the battle state. Update hands each command to the Run
 * overload for its type. The move and ability overloads test section, sender and player before
 * their first write, so an early return leaves the state untouched. A move launches the current
 * hero and advances the section; ability choices are gathered until the confirmations equal the
 * number of living players. The cheat overloads return at once unless kCheatCommandsEnabled is
 * set.
 */
#include "sim/state/player_command_system.h"

#include "platform/core/format.h"
#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/state/battle_rules.h"
#include "sim/state/events.h"

namespace bc::sim {

// A command type added here also needs a branch in Update, which passes over types it does not
// know.
void AddBattleCommands(fw::Schema& schema) {
  schema.AddCommand<CommandMoveToTarget>("CommandMoveToTarget");
  schema.AddCommand<CommandCheckAbilityItem>("CommandCheckAbilityItem");
  schema.AddCommand<CommandTutorialEnd>("CommandTutorialEnd");
  schema.AddCommand<CommandPlayerDisconnect>("CommandPlayerDisconnect");
  schema.AddCommand<CommandCheatDefeat>("CommandCheatDefeat");
  schema.AddCommand<CommandCheatSetWave>("CommandCheatSetWave");
}

void PlayerCommandSystem::Update(fw::Frame& frame) {
  auto& f = BattleFrame::Of(frame);
  for (int slot = 0; slot < f.PlayerCount; ++slot) {
    // Each command sees the changes of those before it: when both players confirm an ability in
    // one tick, slot 1's confirmation is the one that completes the selection.
    for (const auto& command : f.GetPlayerCommands(slot)) {
      const fw::DeterministicCommand* c = command.get();
      if (const auto* move = fw::CommandAs<CommandMoveToTarget>(c)) Run(f, slot, *move);
      else if (const auto* check = fw::CommandAs<CommandCheckAbilityItem>(c)) Run(f, slot, *check);
      else if (const auto* end = fw::CommandAs<CommandTutorialEnd>(c)) Run(f, slot, *end);
      else if (const auto* leave = fw::CommandAs<CommandPlayerDisconnect>(c)) Run(f, slot, *leave);
      else if (const auto* defeat = fw::CommandAs<CommandCheatDefeat>(c)) Run(f, slot, *defeat);
      else if (const auto* wave = fw::CommandAs<CommandCheatSetWave>(c)) Run(f, slot, *wave);
    }
  }
}

bool PlayerCommandSystem::MayActFor(const BattleFrame& f, int senderSlot, PlayerRef named) {
  if (named == PlayerRef::FromSlot(senderSlot)) return true;
  return f.Globals().GameStartState == EGameStartState::Tutorial && senderSlot == 0 && named == PlayerRef::FromSlot(1);
}

void PlayerCommandSystem::Run(BattleFrame& f, int senderSlot, const CommandMoveToTarget& c) {
  auto& g = f.Globals();
  // The launch belongs to the control section; elsewhere it would move a
  // hero in the middle of another section's work.
  if (g.TurnSection != EGameTurnSection::ControlSection) return;
  if (!MayActFor(f, senderSlot, c.CommandPlayer) || !c.CommandPlayer.IsValid()) return;
  // The named player must also hold the turn, because the hero below is looked up without using
  // the name in the command.
  if (g.Players[g.PlayerTurn] != c.CommandPlayer || c.CommandPlayer.Slot() >= kPlayerSlots) return;
  const EntityRef hero = f.GetCurrentCharacterEntity();
  auto* model = f.TryGet<CharacterModel>(hero);
  const auto* transform = f.TryGet<fw::Transform2D>(hero);
  if (model == nullptr || transform == nullptr || model->MCharacterState != ECharacterState::Idle) return;

  const FPVector2 position = transform->Position;
  const FPVector2 target = position + (c.DragCurrentPoint - c.DragStartPoint);
  const auto& stats = g.PlayerWeaponStats[c.CommandPlayer.Slot()];
  model->DragStartPos = FPVector2::Zero();
  model->DragCurrentPos = FPVector2::Zero();
  f.RaiseEvent(EventCharacterMove{hero, true});
  // Leaving Idle makes a further move command fail the Idle test above, so a launch under way is
  // not restarted.
  model->MCharacterState = ECharacterState::Wait_MoveStart;
  model->StartPos = position;
  model->NextPos = target;
  // Only CurDistance is held to the weapon's limits. NextPos keeps the full target, so after a
  // drag longer than MaxDistance it lies farther away than CurDistance.
  model->CurDistance = fw::FPMath::Clamp(FPVector2::Distance(position, target), stats.MinDistance, stats.MaxDistance);
  model->ElapsedTime = FP::_0;
  f.NextSection(EGameTurnSection::ControlSection);
}

void PlayerCommandSystem::Run(BattleFrame& f, int senderSlot, const CommandCheckAbilityItem& c) {
  auto& g = f.Globals();
  const PlayerRef p = c.AbilityCheckedPlayer;
  // A choice counts only inside the selection, from a living player who has
  // not yet confirmed, for an item it was offered: otherwise a modified
  // client could confirm twice or take an ability it was never offered.
  if (g.TurnSection != EGameTurnSection::SelectAbilitySection) return;
  if (!MayActFor(f, senderSlot, p) || p.Number < 1 || p.Number > kPlayerSlots) return;
  const int s = p.Slot();
  if (g.PlayData[s].IsDead || g.PlayerSelectEnd[s]) return;
  const auto* selection = f.TryGet<SelectAbilitySectionComponent>(g.SectionEntity);
  if (selection == nullptr) return;
  const int n = selection->IsPlatinumAbility ? 2 : 3;
  if (c.CheckItemIndex < 0 || c.CheckItemIndex >= n) return;
  if (c.IsConfirmed) {
    bool offered = false;
    // Each player's offers lie side by side: with n = 3 slot 1 owns entries 3 to 5, with n = 2
    // entries 2 and 3.
    for (int k = s * n; k < s * n + n; ++k) {
      const FP entry = g.ShowAbilityList[k];
      // An entry of -1 is no offer; without the first test a command naming ability -1 would match
      // it.
      offered = offered || (entry != FP::Minus_1 && entry == FP(c.ConfirmedAbilityId));
    }
    if (!offered) return;

    auto& rules = BattleRules::Current();
    rules.AddPlayerSkillAbility(f, g.PlayerSkillArray[s], p, c.ConfirmedAbilityId);
    g.AbilityConfirmedPlayerCount = static_cast<std::int16_t>(g.AbilityConfirmedPlayerCount + 1);
    g.PlayerSelectEnd[s] = true;
    int living = 0;
    for (const auto& play : g.PlayData) living += play.IsDead ? 0 : 1;
    // With two living players the first confirmation gives 1 against 2 and waits, the second
    // completes the choice; with one player dead, a single confirmation is enough. The count
    // restarts at 0, but PlayerSelectEnd stays set here and keeps blocking further choices.
    if (living == g.AbilityConfirmedPlayerCount) {
      g.AbilityConfirmedPlayerCount = 0;
      f.RaiseEvent(EventAllPlayerAbilitySelect{});
      // Runs for both slots, a dead player's too, and only once the last chosen ability has been
      // added.
      rules.AllAbilityOnInitialize(f, g.Players[0]);
      rules.AllAbilityOnInitialize(f, g.Players[1]);
      f.Section<SelectAbilitySectionComponent>().IsChoiceComplete = true;
    }
  }
  // Reached by a plain check, which changes nothing else, and by an accepted confirmation. The
  // ability granted comes from ConfirmedAbilityId, not from this index.
  g.PlayerCheckIndex[s] = FP(c.CheckItemIndex);
}

void PlayerCommandSystem::Run(BattleFrame& f, int, const CommandTutorialEnd&) {
  f.RaiseEvent(EventShowGameResult{f.Globals().Players[0], true});
}

void PlayerCommandSystem::Run(BattleFrame& f, int senderSlot, const CommandPlayerDisconnect&) {
  if (senderSlot >= kPlayerSlots) return;
  // Only the flag changes; the hero, the turn and the section stay as they are.
  f.Globals().PlayData[senderSlot].IsDisconnect = true;
  f.Log(fw::LogLevel::Info, core::Format("PlayerDisconnectCommand {0}", PlayerRef::FromSlot(senderSlot).Number));
}

void PlayerCommandSystem::Run(BattleFrame& f, int, const CommandCheatDefeat&) {
  if constexpr (!kCheatCommandsEnabled) return;
  const EntityRef hero = f.GetCurrentCharacterEntity();
  auto* model = f.TryGet<CharacterModel>(hero);
  if (model == nullptr) return;
  model->IsWaitingTurn = false;
  // One point above the total maximum health, so the hit exceeds even a full health bar.
  const FP damage = f.GetTotalStat(f.GetCurrentPlayerRef(), ETotalStat::MaxHealth) + FP::_1;
  BattleRules::Current().CharacterTakeDamage(f, damage, hero, EntityRef::None(), true);
}

void PlayerCommandSystem::Run(BattleFrame& f, int, const CommandCheatSetWave& c) {
  if constexpr (!kCheatCommandsEnabled) return;
  f.Globals().StageTurn = c.targetWave - 1;
  f.MoveSection(EGameTurnSection::EndTurnSection);
}

}  // namespace bc::sim
