/*
 * Implements the scripted steps of the move, attack and skill lessons and of the tutorial's end.
 * Each data type offers a table of named operations; nearly all of them pass their name, their
 * section's timer and two callbacks to PlayTimed. The three lessons finish by turning the camera
 * to the partner, showing the lesson and moving to the control section, while the last part clears
 * the enemies and raises the end event. Shared state is the battle globals and the SectionTimer of
 * each section component.
 */
#include <array>

#include "sim/sections/section_data_assets.h"
#include "sim/sections/section_rules.h"
#include "sim/sections/tutorial_setup.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

// The tutorial's timed actions. The partner (slot 1) is the hero the camera
// shows while a lesson is explained.
namespace bc::sim {
namespace {

// Fills a callback place of PlayTimed when a step has nothing to do there, so that pure waits use
// the same timing path as the other steps.
void Nothing() {}

void CameraToPartner(fw::Frame& f) {
  f.RaiseEvent(EventMoveCameraToEntity{.TargetEntityRef = BattleFrame::Of(f).Globals().Characters[1]});
}

// The lesson is shown and the partner's hero is handed to the control
// section for the guided move.
template <typename ShowEvent>
void HandOverToControl(fw::Frame& f) {
  // IsTutorialControl is set before MoveSection, so whatever runs on entering the control section
  // already finds it true.
  auto& b = BattleFrame::Of(f);
  f.RaiseEvent(ShowEvent{});
  b.Globals().IsTutorialControl = true;
  b.MoveSection(EGameTurnSection::ControlSection);
}

}  // namespace

// ---- move lesson

std::span<const SectionOperationEntry<MoveTutorialSectionData>> MoveTutorialSectionData::Operations() {
  using S = MoveTutorialSectionData;
  // The returned span only points at this table, so the table needs static storage; a plain local
  // array would be gone on return. Each string equals the name its operation passes to PlayTimed.
  static constexpr std::array<SectionOperationEntry<S>, 4> kTable{{{"WaitForWeaponDrop", &S::WaitForWeaponDrop},
                                                                   {"ShowWeaponState", &S::ShowWeaponState},
                                                                   {"WaitForMoveToNpc", &S::WaitForMoveToNpc},
                                                                   {"MoveToNpc", &S::MoveToNpc}}};
  return kTable;
}

bool MoveTutorialSectionData::WaitForWeaponDrop(fw::Frame& f) const {
  return PlayTimed(f, "WaitForWeaponDrop", BattleFrame::Of(f).Section<MoveTutorialSectionComponent>().SectionTimer, Nothing, Nothing);
}

bool MoveTutorialSectionData::ShowWeaponState(fw::Frame& f) const {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  // The steps of this lesson share one SectionTimer, so they have to run one after another. The
  // lambdas capture locals by reference and must only be called while this call lasts.
  return PlayTimed(
      f, "ShowWeaponState", b.Section<MoveTutorialSectionComponent>().SectionTimer,
      [&] {
        for (int i = 0; i < kPlayerSlots; ++i) {
          f.RaiseEvent(EventSpawnTutorialWeapon{.CharacterEntityRef = g.Characters[i], .TargetPlayerRef = g.Players[i]});
        }
      },
      [&] {
        for (int i = 0; i < kPlayerSlots; ++i) f.RaiseEvent(EventCharacterHide{.CharacterEntityRef = g.Characters[i], .IsActive = false});
      });
}

bool MoveTutorialSectionData::WaitForMoveToNpc(fw::Frame& f) const {
  return PlayTimed(f, "WaitForMoveToNpc", BattleFrame::Of(f).Section<MoveTutorialSectionComponent>().SectionTimer, Nothing, Nothing);
}

// Once the second callback has moved the battle to the control section, TurnSystem no longer
// updates this one, so this has to be the lesson's last step.
bool MoveTutorialSectionData::MoveToNpc(fw::Frame& f) const {
  return PlayTimed(
      f, "MoveToNpc", BattleFrame::Of(f).Section<MoveTutorialSectionComponent>().SectionTimer, [&] { CameraToPartner(f); },
      [&] { HandOverToControl<EventShowMoveTutorial>(f); });
}

// ---- attack lesson

std::span<const SectionOperationEntry<AttackTutorialSectionData>> AttackTutorialSectionData::Operations() {
  using S = AttackTutorialSectionData;
  // MoveToNpc appears in the table of every lesson; the tables belong to separate types, so a name
  // needs to be unique only within its own.
  static constexpr std::array<SectionOperationEntry<S>, 2> kTable{
      {{"SetCharacterTutorialPos", &S::SetCharacterTutorialPos}, {"MoveToNpc", &S::MoveToNpc}}};
  return kTable;
}

bool AttackTutorialSectionData::SetCharacterTutorialPos(fw::Frame& f) const {
  // The heroes are placed first, then the enemy. Passing Players[1] selects the partner's side, so
  // the enemy lands at (7, 7).
  return PlayTimed(f, "SetCharacterTutorialPos", BattleFrame::Of(f).Section<AttackTutorialSectionComponent>().SectionTimer, Nothing, [&] {
    TutorialSetup::SetCharacterTutorialPos(f);
    TutorialSetup::SpawnAttackTutorialMonster(f, BattleFrame::Of(f).Globals().Players[1]);
  });
}

bool AttackTutorialSectionData::MoveToNpc(fw::Frame& f) const {
  return PlayTimed(
      f, "MoveToNpc", BattleFrame::Of(f).Section<AttackTutorialSectionComponent>().SectionTimer, [&] { CameraToPartner(f); },
      [&] { HandOverToControl<EventShowAttackTutorial>(f); });
}

// ---- skill lesson

std::span<const SectionOperationEntry<SkillTutorialSectionData>> SkillTutorialSectionData::Operations() {
  using S = SkillTutorialSectionData;
  static constexpr std::array<SectionOperationEntry<S>, 2> kTable{
      {{"SetCharacterTutorialPos", &S::SetCharacterTutorialPos}, {"MoveToNpc", &S::MoveToNpc}}};
  return kTable;
}

// Same shape as the attack lesson, but Players[1] here brings three enemies, at (7, 5), (9, 0) and
// (7, -5).
bool SkillTutorialSectionData::SetCharacterTutorialPos(fw::Frame& f) const {
  return PlayTimed(f, "SetCharacterTutorialPos", BattleFrame::Of(f).Section<SkillTutorialSectionComponent>().SectionTimer, Nothing, [&] {
    TutorialSetup::SetCharacterTutorialPos(f);
    TutorialSetup::SpawnSkillTutorialMonster(f, BattleFrame::Of(f).Globals().Players[1]);
  });
}

bool SkillTutorialSectionData::MoveToNpc(fw::Frame& f) const {
  auto& b = BattleFrame::Of(f);
  return PlayTimed(
      f, "MoveToNpc", b.Section<SkillTutorialSectionComponent>().SectionTimer, [&] { CameraToPartner(f); },
      [&] {
        // Written out instead of calling HandOverToControl, because the mana is added between
        // setting the flag and entering the control section.
        auto& g = b.Globals();
        f.RaiseEvent(EventShowSkillTutorial{});
        g.IsTutorialControl = true;
        // Full mana, so the next launch of either hero fires its weapon skill.
        for (int i = 0; i < kPlayerSlots; ++i) {
          const PlayerRef p = g.Players[i];
          // The whole maximum is passed, not the missing part, so the current mana need not be
          // read: with 30 of 100 the amount is still 100.
          SectionRules::Current().AddPlayerWeaponStat(f, p, b.GetTotalStat(p, ETotalStat::MaxMana), EStat::CurMana);
        }
        b.MoveSection(EGameTurnSection::ControlSection);
      });
}

// ---- end of the tutorial

std::span<const SectionOperationEntry<EndTutorialSectionData>> EndTutorialSectionData::Operations() {
  using S = EndTutorialSectionData;
  static constexpr std::array<SectionOperationEntry<S>, 3> kTable{
      {{"SetCharacterTutorialPos", &S::SetCharacterTutorialPos}, {"MoveToNpc", &S::MoveToNpc}, {"SendTutorialEnd", &S::SendTutorialEnd}}};
  return kTable;
}

bool EndTutorialSectionData::SetCharacterTutorialPos(fw::Frame& f) const {
  return PlayTimed(f, "SetCharacterTutorialPos", BattleFrame::Of(f).Section<EndTutorialSectionComponent>().SectionTimer, Nothing, [&] {
    TutorialSetup::SetCharacterTutorialPos(f);
    SectionRules::Current().DestroyAllEnemies(f);
  });
}

// Unlike the lessons, the second callback neither sets IsTutorialControl nor changes the section,
// so the section stays current and SendTutorialEnd can still follow.
bool EndTutorialSectionData::MoveToNpc(fw::Frame& f) const {
  return PlayTimed(
      f, "MoveToNpc", BattleFrame::Of(f).Section<EndTutorialSectionComponent>().SectionTimer, [&] { CameraToPartner(f); },
      [&] { f.RaiseEvent(EventShowEndTutorial{}); });
}

// Uses no timer: it raises the event and returns true in the same call.
bool EndTutorialSectionData::SendTutorialEnd(fw::Frame& f) const {
  f.RaiseEvent(EventTutorialEnd{});
  return true;
}

}  // namespace bc::sim
