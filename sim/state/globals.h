#pragma once

#include <cstdint>

#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/records.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The battle state, one per frame. The framework keeps its own block (frame
// number, delta time, random generator, player count and the six input
// records) ahead of it in every snapshot and checksum; this is the game's
// part, fields in storage, serialisation and hashing order.
struct _globals_ {
  std::int16_t AbilityConfirmedPlayerCount = 0;
  EGameStartState GameStartState = EGameStartState::None;
  EGameTurnSection TurnSection = EGameTurnSection::None;
  ETutorialStep TutorialStep = ETutorialStep::Move;
  std::uint8_t Filler0[3] = {};
  std::int32_t BossStageTurn = 0;
  std::int32_t BossStageWaveCount = 0;
  std::int32_t CurBossCount = 0;
  std::int32_t ModeId = 0;
  TwoPlayerArray<std::int32_t> PlayerPeneltyCount;
  std::int32_t PlayerTurn = 0;
  std::int32_t ShowAbilityCount = 0;
  std::int32_t StageTurn = 0;
  TwoPlayerArray<PlayerRef> Players;
  Bool32 IsBossClear;
  Bool32 IsBossStage;
  Bool32 IsCanControl;
  TwoPlayerArray<Bool32> IsPlayerPeneltyReset;
  Bool32 IsSlowMode;
  Bool32 IsTestMode;  // no rule sets it
  Bool32 IsTutorialControl;
  Bool32 IsUnDeadMode;  // no rule sets it
  TwoPlayerArray<Bool32> PlayerSelectEnd;
  List<EntityRef> PatternNotifyList;
  List<EntityRef> SpawnEnemyList;
  List<EntityRef> SpawnMinionList;
  List<EntityRef> SpawnProjectileList;
  List<std::int32_t> PatternIdList;
  TwoPlayerArray<EntityRef> Characters;
  EntityRef EnemyPatternSpawner;
  TwoPlayerArray<EntityRef> PlayerSkillArray;
  EntityRef SectionEntity;
  std::int32_t Filler1 = 0;
  FP CharacterMoveTimeScale;
  FP CurCurveT;
  FP CurExp;
  FP CurPlayerMoveMana;
  FP DefaultDeltaTime;  // no rule reads or writes it
  FP Level;
  FP MaxExp;
  TwoPlayerArray<FP> PlayerCheckIndex;
  TwoPlayerArray<FP> PlayerTurnTime;
  FixedArray<FP, 6> ShowAbilityList;
  FPVector2 BossClearPos;
  TwoPlayerArray<PlayerBuffStat> PlayerBuffStats;
  TwoPlayerArray<PlayerQuestStat> PlayerQuestStats;
  TwoPlayerArray<sim::PlayData> PlayData;
  TwoPlayerArray<PlayerWeaponStat> PlayerWeaponStats;
};

static_assert(fw::FrameData<_globals_>, "the battle state must have no padding");

}  // namespace bc::sim
