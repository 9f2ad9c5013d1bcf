#pragma once

#include <optional>
#include <vector>

#include "data/tables/record_enums.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/sections/section_components.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/battle_frame.h"
#include "sim/state/records.h"
#include "sim/weapons/weapon_base.h"

namespace bc::sim {

// Device vibrations a weapon asks for (the values of the haptics package's
// types), sent through the frame's presentation sink.
enum class HapticPulse : std::int32_t { M = 2, L = 3 };

// The current turn as the weapon rules see it: the battle section's
// component, the current hero and its player's weapon stats.
struct WeaponTurn {
  BattleFrame& B;
  BattleSectionComponent& C;
  EntityRef Hero;
  CharacterModel& Cm;
  PlayerRef Player;  // the current player
  PlayerWeaponStat& W;

  // Nothing when there is no current hero with a CharacterModel.
  static std::optional<WeaponTurn> Of(fw::Frame& f);

  std::int32_t WeaponId() const { return W.WeaponId; }
  FPVector2 HeroPosition() const;
  FPVector2 AimDirection() const { return Cm.NextPos - Cm.StartPos; }
  // normalised(position of target - StartPos)
  FPVector2 DirectionTo(EntityRef target) const;
  fw::ListView<EntityRef> Targets() const { return B.ResolveList(C.TargetEntities); }
  int TargetCount() const;
  EntityRef Target(int i) const;

  void Haptic(HapticPulse pulse) const { B.Haptic(static_cast<std::int32_t>(pulse)); }
  void AnimSpeed(FP speed) const;
  void RaiseHitCount() const;
  void RaiseWeaponHit(EntityRef target) const;
  void RaiseAttackSuccess(FPVector2 direction) const;
  void RaiseBigAttackSuccess(FPVector2 direction) const;

  // EnemyModel.TakeDamage with `value` and the record's critical flag, then
  // the quest counter: NormalAttackDamageAmount of the hero's player for a
  // normal attack, ActiveSkillDamageAmount of the turn's player for a skill.
  void Damage(EntityRef target, const DamageInfo& d, FP value, PlayerRef player, bool isSkill) const;
  DamageInfo Roll(bool isSkill) const { return B.GetCurPlayerDamageInfo(isSkill); }

  // The skill entry of the weapon's active skill in the turn player's skill
  // holder, or nullptr.
  PlayerSkillData* ActiveSkillEntry() const;
  // The turn player's entry of the weapon's passive (by StringId), or nullptr.
  PlayerSkillData* PassiveAbilityEntry() const;
};

// Positions and states of entities the weapons look at.
struct WeaponTargets {
  static FPVector2 PositionOf(fw::Frame& f, EntityRef e);
  // Missing: none or no longer in the frame.
  static bool IsMissing(fw::Frame& f, EntityRef e) { return e.IsNone() || !f.Exists(e); }
  // Dead: an enemy in Death, or an entity that is no enemy at all.
  static bool IsDead(fw::Frame& f, EntityRef e);
  static bool HasHealth(fw::Frame& f, EntityRef e);
};

// Clip timing on one frame timer of the battle section.
struct ClipWindow {
  static void Start(fw::Frame& f, FrameTimer& timer, FP seconds) {
    if (!timer.IsSet()) timer = FrameTimer::FromSeconds(f, seconds);
  }
  static bool Running(fw::Frame& f, const FrameTimer& timer) { return timer.IsRunning(f); }
  // Past the action point: the clip runs and less than A(k) of it is left.
  static bool PastAction(fw::Frame& f, const FrameTimer& timer, const WeaponBase& weapon, std::string_view clip) {
    return timer.IsRunning(f) && timer.RemainingTime(f) < weapon.ActionThreshold(clip);
  }
};

// Timer lengths of the plays, as the authored floats become FP.
struct WeaponDelays {
  static FP Seconds008();
  static FP Seconds01();
  static FP Seconds02();
  static FP Seconds04();
};

}  // namespace bc::sim
