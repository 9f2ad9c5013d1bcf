#pragma once

#include <vector>

#include "sim/skills/player_skill_data.h"
#include "sim/state/state_enums.h"
#include "sim/weapons/weapon_turn.h"

namespace bc::sim {

// A turned box of a skill strike: half extents (width, length) and the
// rotation that makes its length run along the strike's direction.
struct SkillBox {
  FPVector2 Center;
  FPVector2 HalfExtents;
  FP Rotation;
  FPVector2 Direction;  // normalised
};

// The shapes and shared steps of the weapon skill effects.
struct SkillShapes {
  // A signed halving that truncates toward zero.
  static FP Half(FP v) { return FP::FromRaw(v.Raw() / 2); }
  // ActiveSkillScaleRate of the entry's player.
  static FP Scale(fw::Frame& f, const PlayerSkillData& e);
  // The strike of the fan turned by `offsetDegrees` from the aim, `ValueA`
  // × s long and `ValueB` × s wide, its near end at the hero.
  static SkillBox FanBox(const WeaponTurn& turn, const PlayerSkillData& e, FP offsetDegrees);
  static std::vector<EntityRef> InBox(fw::Frame& f, const SkillBox& box, MaskType mask);
  static std::vector<EntityRef> InCircle(fw::Frame& f, FPVector2 center, FP radius, MaskType mask);
  // Breaks every breakable projectile in the shape.
  static void ClearProjectiles(fw::Frame& f, const std::vector<EntityRef>& projectiles);
  // While ElapsedTime is below PointTime: time passes and this is true.
  static bool WaitForPoint(fw::Frame& f, PlayerSkillData& e);
  // The common end of an effect: a strong pulse, ElapsedTime back to 0.
  static bool UsualEnd(const WeaponTurn& turn, PlayerSkillData& e);
  // One skill hit with its own damage record: the hit event, factor ×
  // the rolled damage to x for the entry's player, the quest counter.
  static void SkillHit(const WeaponTurn& turn, const PlayerSkillData& e, EntityRef x, FP factor);
};

}  // namespace bc::sim
