/*
 * Defines the battle's events from one macro table, BC_SIM_EVENTS, whose rows are expanded twice
 * with different macros. Here each row becomes a record struct; in AddBattleEvents it becomes a
 * schema registration, so the two cannot disagree on a name or number. Field types come from the
 * aliases in event_fields, which the field macro looks up by their short names. Records compare by
 * value, apart from the frame that raised them. A new kind belongs at the end of the table,
 * because a row's number must equal its position counted from 0.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/game_result.h"
#include "sim/state/records.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

// The events the battle raises for its views. No rule reads an event.
namespace bc::sim {

// The frame that raised an event, for handlers that read the state. It is
// not part of what the event says, so it takes no part in comparing events
// of a re-simulated tick.
struct RaisingFrame {
  // A plain pointer that does not own the frame or keep it alive, so a handler must not hold on to
  // it past the life of that frame. It is const: a view can read the state through it but not
  // change it. It starts as null, and a record whose raiser leaves the field unset carries null,
  // because the field macro value-initialises each field. EventCreatePlayer,
  // EventSendCurrentTurnPlayer and EventSendStageStart are the kinds that have it.
  const fw::Frame* Value = nullptr;
  // The event structs use a defaulted comparison that goes through their fields one by one, and
  // this operator makes the frame field count as equal each time. Two EventCreatePlayer records
  // with the same NewPlayer and NewStageTurn are therefore equal even when their frames are
  // different objects. Comparing the pointers instead would make an event raised again by a
  // re-simulated tick look like a new one whenever the tick ran on another frame object. Removing
  // the operator would leave those structs without a usable comparison, since a defaulted one is
  // deleted when a field has none.
  friend bool operator==(const RaisingFrame&, const RaisingFrame&) { return true; }
};

// Field kinds of the catalogue.
namespace event_fields {
using Entity = fw::EntityRef;
using Player = fw::PlayerRef;
using Fp = fw::FP;
using Vector = fw::FPVector2;
using Bool = bool;
using Int = std::int32_t;
using Text = fw::String64;
using FrameOf = RaisingFrame;
using Result = sim::GameResult;
using PlayDataPair = std::array<sim::PlayData, 2>;
using WeaponStat = sim::PlayerWeaponStat;
using FpPair = std::array<fw::FP, 2>;
using FpSix = std::array<fw::FP, 6>;
using FpList = std::vector<fw::FP>;
using DropItem = sim::EDropItemType;
}  // namespace event_fields

// The catalogue: number, name, whether the views get it only from verified
// frames (once per tick, never from a frame later rolled back), and fields.
// Kinds that no rule raises still belong to the schema.
#define BC_SIM_EVENTS(EVENT, F)                                                                                                  \
  EVENT(0, EventGameResult, false, F(Result, GameResult))                                                                        \
  EVENT(1, EventCharacterHit, false, F(Entity, EnemyRef))                                                                        \
  EVENT(2, EventCharacterDeath, false, F(Player, TargetPlayerRef) F(Entity, CharacterEntityRef))                                 \
  EVENT(3, EventCharacterTakeDamage, false, F(Fp, Damage) F(Bool, IsCritical) F(Entity, DamagedEntityRef))                       \
  EVENT(4, EventCharacterAttack, false, F(Entity, CharacterEntityRef))                                                           \
  EVENT(5, EventCharacterSkill, false, F(Entity, CharacterEntityRef))                                                            \
  EVENT(6, EventCharacterAttackSuccess, false, F(Entity, CharacterEntityRef) F(Vector, AttackDirection) F(Int, WeaponId))        \
  EVENT(7, EventCharacterBigAttackSuccess, false, F(Entity, CharacterEntityRef) F(Vector, AttackDirection) F(Int, WeaponId))     \
  EVENT(8, EventCharacterMove, false, F(Entity, CharacterEntityRef) F(Bool, IsInterpolate))                                      \
  EVENT(9, EventCharacterHeal, false, F(Entity, HealEntityRef) F(Fp, HealAmount))                                                \
  EVENT(10, EventCharacterLevelUp, true, F(PlayDataPair, PlayData) F(FpSix, ShowAbilityList) F(Int, PlayerCount))                \
  EVENT(11, EventCharacterBossClear, true, F(PlayDataPair, PlayData) F(FpSix, ShowAbilityList) F(Int, PlayerCount))              \
  EVENT(12, EventCharacterSkillEnd, false, F(Entity, CharacterEntityRef))                                                        \
  EVENT(13, EventCharacterGetMana, false, F(Entity, CharacterEntityRef))                                                         \
  EVENT(14, EventCharacterManaBar, false,                                                                                        \
        F(Fp, CurrentPlayerWeaponCurMana) F(Fp, CurrentPlayerWeaponMaxMana) F(Int, PlayerIndex) F(Bool, IsDirect))               \
  EVENT(15, EventSpawnActiveSkillEffect, false,                                                                                  \
        F(Entity, CharacterEntityRef) F(Vector, StartPos) F(Vector, TargetPos) F(Fp, MoveDuration))                              \
  EVENT(16, EventCharacterGhost, false, F(Player, TargetPlayerRef) F(Entity, CharacterEntityRef) F(Bool, IsActive))              \
  EVENT(17, EventCharacterScale, false, F(Entity, CharacterEntityRef) F(Fp, ScaleValue))                                         \
  EVENT(18, EventCharacterEvadeAttack, false, F(Entity, EvadeEntityRef))                                                         \
  EVENT(19, EventShieldActivate, false, F(Entity, CharacterEntityRef) F(Bool, IsActivate) F(Int, ShieldCount))                   \
  EVENT(20, EventCharacterBlockAttack, false, F(Entity, BlockEntityRef))                                                         \
  EVENT(21, EventCheckSkillRange, false, F(Player, MPlayerRef))                                                                  \
  EVENT(22, EventSetRangeActive, false, F(Bool, IsActive))                                                                       \
  EVENT(23, EventSpawnAbilityEffect, false, F(Text, AbilityId) F(Entity, CharacterEntityRef))                                    \
  EVENT(24, EventCharacterHide, false, F(Entity, CharacterEntityRef) F(Bool, IsActive))                                          \
  EVENT(25, EventSpawnTutorialWeapon, false, F(Entity, CharacterEntityRef) F(Player, TargetPlayerRef))                           \
  EVENT(26, EventEnemyHit, false, F(Entity, EnemyRef))                                                                           \
  EVENT(27, EventEnemyAttack, false, F(Entity, EnemyRef))                                                                        \
  EVENT(28, EventEnemyAttackEnd, false, F(Entity, EnemyRef))                                                                     \
  EVENT(29, EventEnemyCasting, false, F(Entity, EnemyRef) F(Bool, IsActivate))                                                   \
  EVENT(30, EventEnemyHide, false, F(Entity, TargetEnemy) F(Bool, IsActive))                                                     \
  EVENT(31, EventEnemyDeath, false, F(Entity, EnemyRef) F(Vector, AttackDirection))                                              \
  EVENT(32, EventEnemyAttackAnim, false, F(Bool, IsPlay))                                                                        \
  EVENT(33, EventEnemyBuffE12, false, F(Entity, EnemyRef))                                                                       \
  EVENT(34, EventEnemyTakeDamage, false, F(Fp, Damage) F(Bool, IsCritical) F(Entity, DamagedEntityRef))                          \
  EVENT(35, EventEnemyTakeDamageEnd, false, )                                                                                    \
  EVENT(36, EventEnemySpawned, false, F(Entity, EnemyRef) F(Fp, EnemyScale))                                                     \
  EVENT(37, EventEnemyHeal, false, F(Entity, HealEntityRef) F(Fp, HealAmount))                                                   \
  EVENT(38, EventEnemyHitCount, true, F(Int, HitCount))                                                                          \
  EVENT(39, EventEnemyHitWeaponAttack, false, F(Int, WeaponId) F(Entity, DamagedEntityRef))                                      \
  EVENT(40, EventEnemyHitWeaponSkill, false, F(Int, WeaponId) F(Entity, DamagedEntityRef))                                       \
  EVENT(41, EventEnemyAttackEffect, false, F(Int, Id) F(Entity, TargetEntity))                                                   \
  EVENT(42, EventEnemyExecution, false, F(Entity, ExecutionEntityRef))                                                           \
  EVENT(43, EventEnemyProjectilePathOn, false, F(Entity, EnemyRef) F(Vector, TargetVec))                                         \
  EVENT(44, EventEnemyProjectilePathOff, false, F(Entity, EnemyRef))                                                             \
  EVENT(45, EventEnemyStatUp, false, F(Entity, EnemyRef))                                                                        \
  EVENT(46, EventEnemySkillRangeOn, false, F(Entity, EnemyRef))                                                                  \
  EVENT(47, EventEnemySkillRangeOff, false, F(Entity, EnemyRef))                                                                 \
  EVENT(48, EventEnemySetTargetDirection, false, F(Entity, EnemyRef) F(Vector, TargetDirection))                                 \
  EVENT(49, EventDeviVud_PatternReady, false, )                                                                                  \
  EVENT(50, EventDeviVud_PatternEnd, false, )                                                                                    \
  EVENT(51, EventBossTeleport, false, F(Bool, IsActive) F(Entity, EnemyRef))                                                     \
  EVENT(52, EventCreatePlayer, false, F(FrameOf, f) F(Player, NewPlayer) F(Fp, NewStageTurn))                                    \
  EVENT(53, EventSendCurrentTurnPlayer, true,                                                                                    \
        F(FrameOf, f) F(Player, CurrentPlayer) F(Entity, CurrentEntity) F(Fp, LeftStageTurn) F(WeaponStat, CurPlayerWeaponStat)) \
  EVENT(54, EventGetDropItem, false, F(DropItem, MDropItemType) F(Entity, CharacterRef))                                         \
  EVENT(55, EventSendStageStart, true, F(FrameOf, f) F(Int, playerCount))                                                        \
  EVENT(56, EventAddPlayer, false, F(Player, PRef) F(Entity, Entity))                                                            \
  EVENT(57, EventSetFirstTurnPlayer, false, F(Player, FirstPlayer) F(Bool, IsTestMode) F(Bool, IsPullingMode))                   \
  EVENT(58, EventCheckOtherPlayerAbility, false, F(Player, CheckPlayer) F(Int, CheckItemIndex) F(Bool, IsConfirmed))             \
  EVENT(59, EventBackUpRoomInfo, false, F(Player, Player))                                                                       \
  EVENT(60, EventAllPlayerAbilitySelect, true, )                                                                                 \
  EVENT(61, EventEnemyPatternSpawnCamera, false, F(Bool, IsActive))                                                              \
  EVENT(62, EventProjectileHit, false, F(Int, TargetProjectile) F(Vector, CurPos))                                               \
  EVENT(63, EventSendPlayerInfo, false, F(Player, TargetPlayerRef) F(Entity, CharacterEntityRef) F(WeaponStat, PlayerWeaponStat)) \
  EVENT(64, EventSetAnimSpeed, false, F(Entity, TargetRef) F(Fp, AnimSpeed))                                                     \
  EVENT(65, EventBossSpawn_Warning, false, F(Int, BossStageYPos))                                                                \
  EVENT(66, EventBossStageEnd, true, )                                                                                           \
  EVENT(67, EventBossStageClear, false, F(Entity, BossEntityRef))                                                                \
  EVENT(68, EventStartBossSpawn, true, F(Bool, isBoss) F(Int, count) F(FpList, bossIds))                                         \
  EVENT(69, EventSetBossHpBar, true, F(Entity, bossRef) F(Int, bossId))                                                          \
  EVENT(70, EventSetSlowMode, false, F(Bool, IsSlow))                                                                            \
  EVENT(71, EventTurnTimeout, true, F(Entity, CharacterEntityRef))                                                               \
  EVENT(72, EventSelectTimeOut, true, F(FpPair, PlayerCheckIndex))                                                               \
  EVENT(73, EventProjectileSpawnEffect, false, F(Vector, ProjectileSpawnPos))                                                    \
  EVENT(74, EventTest_SkillCircleArea, false, F(Vector, CenterPos) F(Fp, Radius))                                                \
  EVENT(75, EventTest_SkillBoxArea, false, F(Vector, CenterPos) F(Fp, Rotation) F(Vector, BoxSize))                              \
  EVENT(76, EventShowGameResult, true, F(Player, TargetPlayerRef) F(Bool, IsWin))                                                \
  EVENT(77, EventTestModeGameResult, false, F(Result, Result))                                                                   \
  EVENT(78, EventShowTestModeGameResult, false, F(Player, TargetPlayerRef) F(Bool, IsWin))                                       \
  EVENT(79, EventMoveCameraToEntity, false, F(Entity, TargetEntityRef))                                                          \
  EVENT(80, EventMoveCameraToPosition, false, F(Vector, TargetPosition))                                                         \
  EVENT(81, EventFollowCameraToEntity, false, F(Entity, TargetEntityRef) F(Bool, IsActive))                                      \
  EVENT(82, EventSpawnChainLightningEffect, false, F(Vector, StartPos) F(Vector, NextPos) F(Fp, ChainTime))                      \
  EVENT(83, EventSpawnElecDotEffect, false, F(Entity, TargetEntityRef))                                                          \
  EVENT(84, EventSetStatus_Stun, false, F(Entity, TargetEntityRef) F(Bool, IsActivate))                                          \
  EVENT(85, EventSetSpawnEntityScale, false, F(Entity, TargetEntity) F(Fp, SpawnScale))                                          \
  EVENT(86, EventAbilityShowCamera, false, F(Bool, IsActive))                                                                    \
  EVENT(87, EventMapShowCamera, false, F(Bool, IsActive))                                                                        \
  EVENT(88, EventAbilityToast, true, F(Int, Id))                                                                                 \
  EVENT(89, EventProjectileSelfPath, false, F(Entity, ProjectileRef) F(Vector, TargetVec))                                       \
  EVENT(90, EventProjectileSelfPathOff, false, F(Entity, ProjectileRef))                                                         \
  EVENT(91, EventAoeActivateEffect, false, F(Entity, AoeRef))                                                                    \
  EVENT(92, EventCameraBossClear, false, F(Bool, IsActive) F(Vector, TargetPosition))                                            \
  EVENT(93, EventSpawnSummonEffect, false, F(Vector, SpawnPos))                                                                  \
  EVENT(94, EventShowMoveTutorial, false, )                                                                                      \
  EVENT(95, EventShowAttackTutorial, false, )                                                                                    \
  EVENT(96, EventShowAttackFailTutorial, false, )                                                                                \
  EVENT(97, EventShowSkillTutorial, false, )                                                                                     \
  EVENT(98, EventShowEndTutorial, false, )                                                                                       \
  EVENT(99, EventTutorialEnd, false, )                                                                                           \
  EVENT(100, EventStartTutorial, false, )                                                                                        \
  EVENT(101, EventPlayEffect, false, F(Int, ClipName))                                                                           \
  EVENT(102, EventPlayBgm, false, F(Int, ClipName))                                                                              \
  EVENT(103, EventCrossFadeBgm, false, F(Int, ClipName))                                                                         \
  EVENT(104, EventSpawnCriticalWaveEffect, false, F(Vector, SpawnPos) F(Fp, Radius))                                             \
  EVENT(105, EventMinionHit, false, F(Entity, EnemyRef))                                                                         \
  EVENT(106, EventMinionAction, false, F(Entity, EnemyRef))                                                                      \
  EVENT(107, EventMinionDeath, false, F(Entity, EnemyRef))                                                                       \
  EVENT(108, EventMinionMove, false, F(Entity, EnemyRef))                                                                        \
  EVENT(109, EventMinionIdle, false, F(Entity, EnemyRef))                                                                        \
  EVENT(110, EventMinionTakeDamage, false, F(Fp, Damage) F(Bool, IsCritical) F(Entity, DamagedEntityRef))                        \
  EVENT(111, EventMinionSpawned, false, F(Entity, Entity) F(Fp, Scale) F(Vector, Point))

// One more than the last number in the catalogue, since numbering starts at 0: rows 0 to 111 make
// 112. The value is written by hand and not derived from the table, so it has to change together
// with the rows. A kind appended as number 112 takes this to 113. The check in AddBattleEvents
// compares each row with the schema's number and does not look at this constant.
inline constexpr int kEventKindCount = 112;

// One record per kind. A field's type is written qualified so a field may
// share its type's name (EventGameResult::GameResult).
#define BC_SIM_EVENT_FIELD_(Kind, Name) ::bc::sim::event_fields::Kind Name{};
// A row's fields stand side by side without commas, so together they form the single Fields
// argument, already expanded to member declarations when it lands in the struct. For the same
// reason a type such as std::array<fw::FP, 2> needs an alias like FpPair: its comma would split
// the macro argument. VerifiedOnly is ignored here and matters only at registration. The defaulted
// operator== covers the non-static members, so kId takes no part, and a new field kind needs an
// operator== of its own or the record can no longer be compared.
#define BC_SIM_EVENT_STRUCT_(Id, Name, VerifiedOnly, Fields) \
  struct Name {                                              \
    static constexpr int kId = Id;                           \
    Fields friend bool operator==(const Name&, const Name&) = default; \
  };
// Row 1 expands to struct EventCharacterHit with kId = 1, the member
// ::bc::sim::event_fields::Entity EnemyRef{} and the comparison. A row with an empty last
// argument, such as EventBossStageEnd, gives a struct without data members, so any two of its
// records are equal. Fields keep the order of the row, which is also the order for aggregate
// initialisation: swapping two fields of the same type, like StartPos and TargetPos in
// EventSpawnActiveSkillEffect, would still compile while positional initialisers changed meaning.
// EventStartBossSpawn holds a std::vector, so records in general must not be copied as raw bytes.
BC_SIM_EVENTS(BC_SIM_EVENT_STRUCT_, BC_SIM_EVENT_FIELD_)
#undef BC_SIM_EVENT_STRUCT_
#undef BC_SIM_EVENT_FIELD_

// Registers the 112 kinds in number order (event numbers are registration
// order in the schema).
void AddBattleEvents(fw::Schema& schema);

}  // namespace bc::sim
