#pragma once

#include <cstdint>

#include "data/tables/column_enums.h"
#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

namespace bc::sim {

using data::EProjectileType;

// Everything a projectile needs to fly and hit, fixed at its creation from
// one ProjectileTable row and the shooter's aim. Fields in storage order.
struct ProjectileInfo {
  std::int32_t Idx = 0;  // ProjectileTable Id; selects the kind asset
  EUnitType MShotUnitType = EUnitType::Character;
  EntityRef Attacker;   // the firing entity; none for pattern shots
  EntityRef TargetRef;  // the entity aimed at; none when not aimed
  EProjectileType MProjectileType = EProjectileType::Straight;
  std::uint8_t Filler0[3] = {};
  Bool32 IsPenerate;  // goes on after a hit
  Bool32 IsWallReflect;
  Bool32 IsMoveInTurn;
  Bool32 IsSplashAttack;
  Bool32 IsCritical;
  FP Damage;
  FP MoveSpeed;  // units per second
  FPVector2 Departure;
  FPVector2 Destination;
  FPVector2 TargetVec;  // normalised (Destination - Departure)
  FP RemainTime;        // seconds of life
  FP AttackCoolTime;    // seconds between hazard pulses
  Bool32 IsSpawnEffect;
  std::int32_t Filler1 = 0;
  FP SplashArea;  // radius of a splash hit
};

static_assert(fw::FrameData<ProjectileInfo>, "ProjectileInfo must have no padding");

// The rotation (radians) of a projectile flying along `direction`: the
// angle of the reversed direction, in degrees less a quarter turn, back in
// radians, each conversion an FP product, so both devices face it alike.
FP ProjectileFacing(FPVector2 direction);

}  // namespace bc::sim
