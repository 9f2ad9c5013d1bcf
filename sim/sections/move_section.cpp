/*
 * Carries the launched hero along its path. Init prepares the travel values, lifts a turn-time
 * penalty and may skip the travel for a weapon skill that moves the hero itself. Update then goes
 * through waiting for the start, moving and finishing, with IsMoveStart and IsMoveEnd in the
 * component marking the stage reached.
 */
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/sections/section_patterns.h"
#include "sim/sections/section_rules.h"
#include "sim/sections/turn_sections.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

constexpr EGameTurnSection kSection = EGameTurnSection::MoveSection;

// A player's shortened turn time is restored once per battle, at the first
// launch after the penalty began.
void LiftPenalty(BattleFrame& b, int slot) {
  auto& g = b.Globals();
  const auto mode = SectionRules::Current().ModeRow(g.ModeId);
  if (!mode) return;
  // With a PenaltyStartCount of 3, a count of 2 changes nothing, while 3 restores the full
  // TurnMaxTime and clears the count. The flag then blocks any further restoring for that slot.
  if (FP(g.PlayerPeneltyCount[slot]) >= mode->PenaltyStartCount && !g.IsPlayerPeneltyReset[slot]) {
    g.IsPlayerPeneltyReset[slot] = true;
    g.PlayerPeneltyCount[slot] = 0;
    g.PlayerTurnTime[slot] = mode->TurnMaxTime;
  }
}

}  // namespace

void MoveSection::OnMoveSection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  auto& c = b.Section<MoveSectionComponent>();
  auto& rules = SectionRules::Current();
  g.TurnSection = kSection;
  g.IsCanControl = false;
  c.IsMoveStart = false;
  c.IsMoveEnd = false;

  const PlayerRef player = b.GetCurrentPlayerRef();
  const int slot = player.Slot();
  const EntityRef heroEntity = b.GetCurrentCharacterEntity();
  auto* hero = f.TryGet<CharacterModel>(heroEntity);
  // The slot indexes per-player arrays, so its range is checked before any of them is read.
  const bool hasSlot = slot >= 0 && slot < kPlayerSlots;
  if (hero != nullptr && hasSlot) {
    const auto* t = f.TryGet<fw::Transform2D>(heroEntity);
    const FPVector2 position = t ? t->Position : FPVector2::Zero();
    c.CurrentMoveLength = FP::_0;
    c.TotalMoveLength = hero->CurDistance;
    // A CurDistance of 12 at a MoveSpeed of 4 gives a MoveTime of 3.
    c.MoveTime = hero->CurDistance / g.PlayerWeaponStats[slot].MoveSpeed;
    // Only the direction comes from NextPos; the length of the travel comes from CurDistance.
    c.MoveDir = (hero->NextPos - position).Normalized();
    c.PrevCurveT = FP::_0;
  }
  f.RaiseEvent(EventSetRangeActive{.IsActive = false});
  rules.MinionsOnInit_MoveSection(f);
  if (hasSlot) LiftPenalty(b, slot);
  // Ends the immunity that the end-of-turn section gave this hero while its partner played.
  b.SetCharacterIgnoreDamage(heroEntity, false);
  // The minion hook can change the section, so it is checked before the skip below moves the
  // battle on.
  if (g.TurnSection != kSection || hero == nullptr || !hasSlot) return;

  // A weapon skill that carries the hero itself skips the travel.
  const auto skill = rules.ActiveSkillOf(g.PlayerWeaponStats[slot].WeaponId);
  if (hero->IsSkillState && skill && skill->IsMoveSkill) {
    hero->MCharacterState = ECharacterState::SkillAttack;
    EventSystemContainer::UpdateAll_MoveSectionInit(f, player);
    // The skill events may have moved the battle already; a second change here would skip a
    // section.
    if (g.TurnSection == kSection) b.NextSection(kSection);
  }
}

void MoveSection::OnMoveSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& c = b.Section<MoveSectionComponent>();
  auto& rules = SectionRules::Current();
  const EntityRef hero = b.GetCurrentCharacterEntity();
  // Each stage returns, so travel begins no earlier than the tick after the start is reported, and
  // the end hook runs on the tick after travel is done.
  if (!c.IsMoveStart) {
    c.IsMoveStart = rules.UpdateWaitForMoveStart(f, hero);
    return;
  }
  if (!c.IsMoveEnd) {
    c.IsMoveEnd = rules.UpdateMoveCharacter(f, hero);
    rules.MinionsOnUpdate_MoveSection(f);
    SectionPatterns::EnemiesAfterControl(f);
    return;
  }
  rules.MinionsOnEnd_MoveSection(f);
  b.NextSection(kSection);
}

}  // namespace bc::sim
