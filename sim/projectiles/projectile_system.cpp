/*
 * Drives projectiles through two entry points. Update hands each one to the kind asset that its
 * Idx selects. OnTriggerEnter2D sorts contacts by who fired: a hero's shot can strike living
 * enemies, while other shots can strike heroes or bounce off walls. Strikes from either side go
 * through ProjectileComp::HitTargetEntity.
 */
#include "sim/projectiles/projectile_system.h"

#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/projectiles/projectile_base.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/state/components.h"

namespace bc::sim {
namespace {

void OnHeroShotContact(fw::Frame& f, EntityRef projectile, const ProjectileInfo& info, EntityRef other) {
  const auto* enemy = f.TryGet<EnemyModel>(other);
  if (enemy == nullptr || enemy->MEnemyState == EEnemyState::Death) return;
  // Flooring projectiles do not strike by contact. A shot also needs its attacker to still have a
  // CharacterModel.
  if (info.MProjectileType == EProjectileType::Flooring) return;
  if (!f.Has<CharacterModel>(info.Attacker)) return;
  ProjectileComp::HitTargetEntity(f, projectile, other);
}

// A side wall turns the shot back horizontally: the normal faces away from
// the way it flies, so its x flips and its y stays.
void Bounce(fw::Frame& f, EntityRef projectile, ProjectileComp& comp) {
  FPVector2& v = comp.MProjectileInfo.TargetVec;
  const FPVector2 normal = v.X <= FP::_0 ? FPVector2(FP::_1, FP::_0) : FPVector2(FP::Minus_1, FP::_0);
  // For v = (-0.6, 0.8) the normal is (1, 0) and the dot product -0.6, so v becomes (0.6, 0.8).
  // Since v refers to the stored TargetVec, later flight steps follow the new direction.
  v = v - (FP::_2 * FPVector2::Dot(v, normal)) * normal;
  if (auto* t = f.TryGet<fw::Transform2D>(projectile)) t->Rotation = ProjectileFacing(v);
}

void OnEnemyShotContact(fw::Frame& f, EntityRef projectile, ProjectileComp& comp, EntityRef other) {
  if (f.Has<CharacterModel>(other)) {
    if (comp.MProjectileInfo.MProjectileType == EProjectileType::Flooring) return;
    ProjectileComp::HitTargetEntity(f, projectile, other);
    return;
  }
  if (f.Has<WallData>(other) && comp.MProjectileInfo.IsWallReflect) Bounce(f, projectile, comp);
}

bool IsProjectile(fw::Frame& f, EntityRef e) {
  return f.Has<fw::Transform2D>(e) && f.Has<fw::PhysicsCollider2D>(e) && f.Has<ProjectileComp>(e);
}

}  // namespace

void ProjectileSystem::Update(fw::Frame& f) {
  for (auto [e, transform, collider, comp] : f.Filter<fw::Transform2D, fw::PhysicsCollider2D, ProjectileComp>()) {
    (void)transform;
    (void)collider;
    // A projectile whose Idx yields no asset is passed over and stays as it is.
    if (const auto* asset = GetProjectileAsset(f, comp.MProjectileInfo.Idx)) asset->OnUpdate(f, e);
  }
}

void ProjectileSystem::OnTriggerEnter2D(fw::Frame& f, const fw::TriggerInfo2D& trigger) {
  const EntityRef projectile = trigger.Entity;
  if (!IsProjectile(f, projectile)) return;
  auto& comp = f.Get<ProjectileComp>(projectile);
  if (comp.MProjectileInfo.MShotUnitType == EUnitType::Character) {
    OnHeroShotContact(f, projectile, comp.MProjectileInfo, trigger.Other);
  } else {
    OnEnemyShotContact(f, projectile, comp, trigger.Other);
  }
}

}  // namespace bc::sim
