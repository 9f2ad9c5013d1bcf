#pragma once

#include <optional>

#include "data/tables/rows/battle_object_rows.h"
#include "platform/sim_framework/assets/entity_prototype.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/schema.h"
#include "sim/projectiles/projectile_info.h"

namespace bc::sim {

// Component of a projectile entity, beside its transform and its trigger
// circle. Fields in storage order.
struct ProjectileComp {
  ProjectileInfo MProjectileInfo;
  FP Tmp_RemainTime;      // life counted so far
  FP Tmp_AttackCoolTime;  // time since the last hazard pulse
  Bool32 IsContact;       // no rule reads or writes it
  Bool32 IsCloseToCharacter;
  Bool32 IsMoveState;  // set by the move-gated kinds, never cleared
  std::int32_t Filler0 = 0;

  // The set-up step of creation: the info, the enemy shots' list, the
  // position and (for straight shots) the facing, the trigger callbacks and
  // the spawn effect.
  static void SetDefaultSetting(fw::Frame& f, EntityRef projectile, const ProjectileInfo& info);
  // The hit rule: an enemy shot strikes a hero that is neither dead nor
  // waiting; a hero's shot strikes the enemy (or, as a splash, every enemy
  // around it). Unless it penetrates, the projectile ends.
  static void HitTargetEntity(fw::Frame& f, EntityRef projectile, EntityRef target);
  // Raises EventProjectileHit at the projectile's position and destroys it;
  // an entity without a ProjectileComp is left alone.
  static void DestroyProjectile(fw::Frame& f, EntityRef projectile);
};

static_assert(fw::FrameData<ProjectileComp>, "ProjectileComp must have no padding");

// Registers ProjectileComp after the state of the layers below.
void AddProjectileState(fw::Schema& schema);

// The frame operations of the projectiles.
struct ProjectileFrame {
  // The info of a new projectile of `row`, fired by `shooter` from
  // `departure` towards `destination`; shooters may change Damage,
  // IsCritical and SplashArea before spawning.
  static ProjectileInfo GetProjectileInfo(fw::Frame& f, const data::ProjectileTable& row, EUnitType shooter, EntityRef attacker,
                                          FPVector2 departure, FPVector2 destination, EntityRef target, bool isSpawnEffect);
  // A new projectile from its template, set up with `info`.
  static EntityRef SpawnProjectile(fw::Frame& f, const fw::EntityPrototype& prototype, const ProjectileInfo& info);
  // The Idx of an entity with a ProjectileComp, nothing for any other.
  static std::optional<std::int32_t> ProjectileIdx(const fw::Frame& f, EntityRef e);
};

}  // namespace bc::sim
