/*
 * Gives the current player control until a move is made or the time runs out. Init readies the
 * skill and starts the turn timer; Update passes on the input and counts the timer down.
 */
#include "sim/sections/section_rules.h"
#include "sim/sections/turn_sections.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {

void ControlSection::OnControlSection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  g.TurnSection = EGameTurnSection::ControlSection;
  const PlayerRef player = b.GetCurrentPlayerRef();
  const int slot = player.Slot();
  // Without a valid slot the timer is not set and control is not granted.
  if (slot < 0 || slot >= kPlayerSlots) return;
  if (auto* hero = f.TryGet<CharacterModel>(b.GetCurrentCharacterEntity())) {
    // Full mana: the launch fires the weapon skill.
    if (g.PlayerWeaponStats[slot].CurMana >= b.GetTotalStat(player, ETotalStat::MaxMana)) hero->IsSkillState = true;
  }
  b.Section<ControlSectionComponent>().CurTurnTimer = g.PlayerTurnTime[slot];
  g.IsCanControl = true;
}

void ControlSection::OnControlSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  const EntityRef hero = b.GetCurrentCharacterEntity();
  const PlayerRef player = b.GetCurrentPlayerRef();
  // Input is handled before the timer, so it still counts on the tick that ends the turn.
  if (player.IsValid()) SectionRules::Current().UpdateCharacterInput(f, hero, b.GetPlayerInput(player));
  if (g.GameStartState == EGameStartState::Tutorial) return;  // no turn timer in the tutorial

  auto& c = b.Section<ControlSectionComponent>();
  c.CurTurnTimer -= f.DeltaTime;
  if (c.CurTurnTimer > FP::_0) return;
  c.CurTurnTimer = FP::_0;
  // Clears the unfinished drag before the section changes.
  if (auto* model = f.TryGet<CharacterModel>(hero)) {
    model->DragCurrentPos = FPVector2::Zero();
    model->DragStartPos = FPVector2::Zero();
  }
  b.MoveSection(EGameTurnSection::TimeOutSection);
}

}  // namespace bc::sim
