/*
 * Declares the data classes that tell each turn section which actions to play, and the function
 * that makes them known to the asset store. Classes with actions pass themselves to
 * SectionDataWithActions and publish a static Operations table of names and member functions; the
 * rest derive straight from SectionBaseData. A section fetches its asset by type and plays the
 * entries of sectionActions by eventName, one at a time, until each method returns true. The
 * methods are const and take the frame, so one asset can serve every tick without holding battle
 * state.
 */
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/sections/section_base_data.h"

// The timing asset of each turn section, one class per section, found under
// its class name (AssetGetter::GetTurnSectionData). Classes without
// actions are empty; their sections play nothing.
namespace bc::sim {

// Stringizing the name keeps kClassName identical to the class name, which is also the
// registration key. A section that gains actions needs a written-out class deriving from
// SectionDataWithActions instead, with its own Operations table.
#define BC_SIM_EMPTY_SECTION_DATA_(Name)                             \
  class Name : public SectionBaseData {                              \
   public:                                                           \
    static constexpr std::string_view kClassName = #Name;            \
  };
BC_SIM_EMPTY_SECTION_DATA_(GameStartSectionData)
BC_SIM_EMPTY_SECTION_DATA_(StartTurnSectionData)
BC_SIM_EMPTY_SECTION_DATA_(EnemyStartTurnSectionData)
BC_SIM_EMPTY_SECTION_DATA_(ControlSectionData)
BC_SIM_EMPTY_SECTION_DATA_(MoveSectionData)
BC_SIM_EMPTY_SECTION_DATA_(BattleSectionData)
BC_SIM_EMPTY_SECTION_DATA_(EnemyBattleSectionData)
BC_SIM_EMPTY_SECTION_DATA_(TimeOutSectionData)
#undef BC_SIM_EMPTY_SECTION_DATA_

// The spawn actions; their work is the spawner's (SectionRules), and a
// battle without a spawner finds each of them done at once.
class SpawnSectionData : public SectionDataWithActions<SpawnSectionData> {
 public:
  static constexpr std::string_view kClassName = "SpawnSectionData";
  float delayTimeMonsterAlert = 0;  // pause before a boss pattern's first group, seconds

  // These wrappers give each spawn action a member function of its own, as the Operations table
  // needs, while the work goes through Spawn under the same name. The string has to agree with
  // what the installed rules' PlaySpawnAction accepts; a name they do not have is skipped as done.
  bool MoveToCenter(fw::Frame& f) const { return Spawn(f, "MoveToCenter"); }
  bool MoveToCenter_BossStage(fw::Frame& f) const { return Spawn(f, "MoveToCenter_BossStage"); }
  bool SetNextStagePattern(fw::Frame& f) const { return Spawn(f, "SetNextStagePattern"); }
  bool SetNextBossStagePattern(fw::Frame& f) const { return Spawn(f, "SetNextBossStagePattern"); }
  bool AlertSpawnPoint(fw::Frame& f) const { return Spawn(f, "AlertSpawnPoint"); }
  bool RemoveNotify(fw::Frame& f) const { return Spawn(f, "RemoveNotify"); }
  bool SetEnemyPatternSpawner(fw::Frame& f) const { return Spawn(f, "SetEnemyPatternSpawner"); }
  bool SpawnEnemyPattern(fw::Frame& f) const { return Spawn(f, "SpawnEnemyPattern"); }
  bool SpawnEnemyNormal(fw::Frame& f) const { return Spawn(f, "SpawnEnemyNormal"); }
  // Chooses the pattern ids of a wave.
  void SetStagePattern(fw::Frame& f, int wave) const;

  // The span points to a table with static storage, so callers may keep it.
  static std::span<const SectionOperationEntry<SpawnSectionData>> Operations();

 private:
  // Returns the rules' answer: true when the action is done, false to be played again on a later
  // tick.
  bool Spawn(fw::Frame& f, std::string_view name) const;
};

// Both actions run on the SectionTimer of BeforeMoveSectionComponent, so they have to be played
// one after the other and not side by side.
class BeforeMoveSectionData : public SectionDataWithActions<BeforeMoveSectionData> {
 public:
  static constexpr std::string_view kClassName = "BeforeMoveSectionData";
  bool ShowTurnAlert(fw::Frame& f) const;
  bool MoveToTarget(fw::Frame& f) const;
  static std::span<const SectionOperationEntry<BeforeMoveSectionData>> Operations();
};

// Its single action is a pure wait; the level-up itself is not done here.
class LevelUpSectionData : public SectionDataWithActions<LevelUpSectionData> {
 public:
  static constexpr std::string_view kClassName = "LevelUpSectionData";
  bool WaitSeconds(fw::Frame& f) const;
  static std::span<const SectionOperationEntry<LevelUpSectionData>> Operations();
};

// SelectAbilitySection plays just the first entry of this asset's action list, so a second entry
// would have no effect there.
class SelectAbilitySectionData : public SectionDataWithActions<SelectAbilitySectionData> {
 public:
  static constexpr std::string_view kClassName = "SelectAbilitySectionData";
  bool DelaySelectEnd(fw::Frame& f) const;
  // Another level is due: CurExp >= MaxExp.
  bool IsCanMoreLevelUp(fw::Frame& f) const;
  static std::span<const SectionOperationEntry<SelectAbilitySectionData>> Operations();
};

class EndTurnSectionData : public SectionBaseData {
 public:
  static constexpr std::string_view kClassName = "EndTurnSectionData";
  // Takes no frame and does nothing, so it cannot be played as an action.
  void SendTutorialComplete() const {}
};

class ResultSectionData : public SectionDataWithActions<ResultSectionData> {
 public:
  static constexpr std::string_view kClassName = "ResultSectionData";
  bool ZoomInAndSlowCharacter(fw::Frame& f) const;
  bool ZoomeOutAndShowClearEffect(fw::Frame& f) const;
  static std::span<const SectionOperationEntry<ResultSectionData>> Operations();
};

// The four tutorial classes each declare their own MoveToNpc. They share no base method, so a
// change to one does not reach the others.
class MoveTutorialSectionData : public SectionDataWithActions<MoveTutorialSectionData> {
 public:
  static constexpr std::string_view kClassName = "MoveTutorialSectionData";
  bool WaitForWeaponDrop(fw::Frame& f) const;
  bool ShowWeaponState(fw::Frame& f) const;
  bool WaitForMoveToNpc(fw::Frame& f) const;
  bool MoveToNpc(fw::Frame& f) const;
  static std::span<const SectionOperationEntry<MoveTutorialSectionData>> Operations();
};

// Its two actions also appear by name in the skill and end tutorial classes, but each class
// resolves the names through its own Operations table.
class AttackTutorialSectionData : public SectionDataWithActions<AttackTutorialSectionData> {
 public:
  static constexpr std::string_view kClassName = "AttackTutorialSectionData";
  bool SetCharacterTutorialPos(fw::Frame& f) const;
  bool MoveToNpc(fw::Frame& f) const;
  static std::span<const SectionOperationEntry<AttackTutorialSectionData>> Operations();
};

class SkillTutorialSectionData : public SectionDataWithActions<SkillTutorialSectionData> {
 public:
  static constexpr std::string_view kClassName = "SkillTutorialSectionData";
  bool SetCharacterTutorialPos(fw::Frame& f) const;
  bool MoveToNpc(fw::Frame& f) const;
  static std::span<const SectionOperationEntry<SkillTutorialSectionData>> Operations();
};

// Adds SendTutorialEnd to the two actions that the attack and skill tutorial classes also declare.
class EndTutorialSectionData : public SectionDataWithActions<EndTutorialSectionData> {
 public:
  static constexpr std::string_view kClassName = "EndTutorialSectionData";
  bool SetCharacterTutorialPos(fw::Frame& f) const;
  bool MoveToNpc(fw::Frame& f) const;
  bool SendTutorialEnd(fw::Frame& f) const;
  static std::span<const SectionOperationEntry<EndTutorialSectionData>> Operations();
};

// Registers the 18 classes with the asset store (bodies: {"type": class,
// "sectionActions": [...]}).
void RegisterSectionDataTypes(fw::AssetStore& store);

}  // namespace bc::sim
