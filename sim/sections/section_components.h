/*
 * Holds what a section must remember from one tick to the next, so that an Update can return at
 * any point and pick up from its component. Sections reach their component by type, and some also
 * read another section's, as the end of turn does with the battle's. The list macro at the end
 * names the types once and drives the padding check below it; a new component belongs in that list
 * to be covered.
 */
#pragma once

#include <cstdint>

#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/value_types.h"

// The working state of each turn section, one component per section, all on
// the single section entity. Fields in storage order; filler fields keep the
// layout free of padding.
namespace bc::sim {

struct GameStartSectionComponent {
  Bool32 IsInitSection;
  // Follows the 32-bit flag so that the FP after it starts on an eight-byte boundary without
  // hidden padding. The other fillers do the same after an odd number of four-byte fields.
  std::int32_t Filler0 = 0;
  FP TotalSectionTime;
};

struct SpawnSectionComponent {
  std::int32_t CurrentActionIdx = 0;
  std::int32_t CurrentSpawnIdx = 0;
  Bool32 IsGameClear;
  FrameTimer SectionTimer;
};

struct StartTurnSectionComponent {
  std::int32_t CurrentActionIdx = 0;
  FrameTimer SectionTimer;
};

// Init sets the reference to None, and the enemy runner updates it as it goes from one enemy to
// the next.
struct EnemyStartTurnSectionComponent {
  EntityRef CurEntityRef;  // the enemy whose start-turn skill is in progress
};

struct BeforeMoveSectionComponent {
  std::int32_t CurrentAbilityIndex = 0;
  std::int32_t CurrentActionIdx = 0;
  Bool32 IsKnockBackOff;
  std::int32_t Filler0 = 0;
  FP ElapsedTime;
  FrameTimer SectionTimer;
};

struct ControlSectionComponent {
  FP CurTurnTimer;  // seconds left to launch
};

// Init clears both flags. IsMoveStart turns true first and IsMoveEnd after it, and Update picks
// its stage from the pair.
struct MoveSectionComponent {
  Bool32 IsMoveEnd;
  Bool32 IsMoveStart;
  List<EntityRef> checkedEnemies;
  std::int32_t Filler0 = 0;
  // Init starts this and PrevCurveT at zero and sets the total length, time and direction for the
  // coming travel.
  FP CurrentMoveLength;
  FP MoveTime;
  FP PrevCurveT;
  FP TotalMoveLength;
  FPVector2 MoveDir;
};

struct BattleSectionComponent {
  std::int32_t CurrentAbilityIndex = 0;
  std::int32_t CurrentAttackIdx = 0;
  std::int32_t HitCount = 0;
  Bool32 IsActionEnd;
  Bool32 IsBeforeNormalAttackEnd;
  Bool32 IsBigAttackEnd;
  Bool32 IsEventSkillAnim;
  Bool32 IsNormalAttackEnd;
  // Read after the battle section is over: the end of turn uses it for quest credit, and the
  // tutorial to pass or repeat the attack lesson. It must therefore keep its value until the turn
  // has ended.
  Bool32 IsNormalAttackSuccess;
  Bool32 IsRangeShowEnd;
  Bool32 IsSkillAttackEnd;
  HashSet<EntityRef> checkedEnemies;
  List<EntityRef> TargetEntities;
  std::int32_t Filler0 = 0;
  FP SkillMoveDistance;
  FrameTimer BeforeBigAttackDelayTimer;
  FrameTimer BeforeNormalAttackDelayTimer;
  FrameTimer BeforeSkillDelayTimer;
  FrameTimer EndBigAttackDelayTimer;
  FrameTimer EndSkillDelayTimer;
  FrameTimer FinalDelayTimer;
  FrameTimer NormalAttackTermDelayTimer;
  FrameTimer SkillDelayTimer;
};

struct EnemyBattleSectionComponent {
  EntityRef CurEntityRef;
  FP CurrentStatUpCount;
  // Lives on across turns of a boss stage, unlike the timers below, which are reset whenever the
  // section is left.
  FP StatUpCount;
  FrameTimer StatUpCameraTimer;
  FrameTimer StatUpTimer;
};

struct LevelUpSectionComponent {
  // Init returns this to 0, so the action list plays from its beginning on each visit.
  std::int32_t CurrentActionIdx = 0;
  FrameTimer SectionTimer;
};

struct SelectAbilitySectionComponent {
  std::int32_t CurrentActionIdx = 0;
  Bool32 IsChoiceComplete;
  Bool32 IsPlatinumAbility;
  Bool32 IsSelectTimerEnd;
  FP CurSelectTimer;  // seconds of choice time left
  FrameTimer SectionTimer;
};

struct EndTurnSectionComponent {
  std::int32_t CurrentAbilityIndex = 0;
  // Set when both heroes are dead and not cleared by the section's Init; while it is true, Update
  // does nothing.
  Bool32 IsGameEnd;
  Bool32 IsInitSection;
  std::int32_t Filler0 = 0;
  FP TotalSectionTime;
  // Runs before BossTeleportTimer: this one covers the wait before the bosses move, the other the
  // wait after. Init unsets both each turn.
  FrameTimer BossTeleportCameraTimer;
  FrameTimer BossTeleportTimer;
};

struct TimeOutSectionComponent {
  FP EffectTimer;  // seconds
};

struct ResultSectionComponent {
  std::int32_t CurrentActionIdx = 0;
  // Marks that the results have been sent, so that they go out once although Update continues to
  // be called.
  Bool32 IsGameClear;
  FrameTimer SectionTimer;
};

// The four tutorial components have the same fields but stay separate types, because a component
// is looked up by its type and sharing one would mix the sections' progress.
struct MoveTutorialSectionComponent {
  std::int32_t CurrentActionIdx = 0;
  FrameTimer SectionTimer;
};

struct AttackTutorialSectionComponent {
  std::int32_t CurrentActionIdx = 0;
  FrameTimer SectionTimer;
};

struct SkillTutorialSectionComponent {
  std::int32_t CurrentActionIdx = 0;
  FrameTimer SectionTimer;
};

struct EndTutorialSectionComponent {
  std::int32_t CurrentActionIdx = 0;
  FrameTimer SectionTimer;
};

// The 18 section components in schema order, with their section ids; a
// list macro so the schema, the section entity and the tests walk one list.
#define BC_SIM_SECTION_COMPONENTS(X)                          \
  X(GameStartSectionComponent, GameStartSection)              \
  X(SpawnSectionComponent, SpawnSection)                      \
  X(StartTurnSectionComponent, StartTurnSection)              \
  X(EnemyStartTurnSectionComponent, EnemyStartTurnSection)    \
  X(BeforeMoveSectionComponent, BeforeMoveSection)            \
  X(ControlSectionComponent, ControlSection)                  \
  X(MoveSectionComponent, MoveSection)                        \
  X(BattleSectionComponent, BattleSection)                    \
  X(EnemyBattleSectionComponent, EnemyBattleSection)          \
  X(LevelUpSectionComponent, LevelUpSection)                  \
  X(SelectAbilitySectionComponent, SelectAbilitySection)      \
  X(EndTurnSectionComponent, EndTurnSection)                  \
  X(TimeOutSectionComponent, TimeOutSection)                  \
  X(ResultSectionComponent, ResultSection)                    \
  X(MoveTutorialSectionComponent, MoveTutorialSection)        \
  X(AttackTutorialSectionComponent, AttackTutorialSection)    \
  X(SkillTutorialSectionComponent, SkillTutorialSection)      \
  X(EndTutorialSectionComponent, EndTutorialSection)

// Fails the build for a listed component with padding and names the type in the message. The
// second argument is not needed here, but the list passes two.
#define BC_SIM_CHECK_SECTION_COMPONENT_(Type, Section) static_assert(fw::FrameData<Type>, #Type " must have no padding");
// Expands to one assertion per listed component; the helper macro is undefined right after, so it
// does not leak into files that include this header.
BC_SIM_SECTION_COMPONENTS(BC_SIM_CHECK_SECTION_COMPONENT_)
#undef BC_SIM_CHECK_SECTION_COMPONENT_

}  // namespace bc::sim
