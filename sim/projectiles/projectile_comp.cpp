/*
 * Builds, spawns, hits with and removes projectiles. GetProjectileInfo turns a table row into a
 * ProjectileInfo, which the caller may still adjust before SpawnProjectile creates the entity and
 * SetDefaultSetting stores the info on it. HitTargetEntity later reads that stored info, picks the
 * hero or enemy side by the shooter's type, and ends the shot through DestroyProjectile unless it
 * penetrates.
 */
#include "sim/projectiles/projectile_comp.h"

#include <vector>

#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

// An entity without a transform counts as standing at the origin.
FPVector2 PositionOf(const fw::Frame& f, EntityRef e) {
  const auto* t = f.TryGet<fw::Transform2D>(e);
  return t != nullptr ? t->Position : FPVector2::Zero();
}

void HitHero(BattleFrame& f, EntityRef projectile, const ProjectileInfo& info, EntityRef target, PlayerRef heroPlayer) {
  // The hit hooks run before the damage, and the hero's model is looked up only after them, so a
  // model that is gone by then takes no damage.
  EventSystemContainer::UpdateAll_CharacterHit(f, heroPlayer, projectile);
  if (auto* struck = f.TryGet<CharacterModel>(target)) CharacterModelOps::TakeDamage(f, *struck, info.Damage, target, projectile, false);
}

void HitEnemies(BattleFrame& f, EntityRef projectile, const ProjectileInfo& info, EntityRef target) {
  const auto* shooter = f.TryGet<CharacterModel>(info.Attacker);
  // The player credited with the damage comes from the attacker's CharacterModel; without one
  // nothing is hurt, though the caller still ends a shot that does not penetrate.
  if (shooter == nullptr) return;
  const PlayerRef p = shooter->MPlayerRef;
  // A critical shot multiplies its damage by the player's total CriticalDamage: 40 at 1.5 deals
  // 60. Other shots use a factor of 1.
  const FP m = info.IsCritical ? f.GetTotalStat(p, ETotalStat::CriticalDamage) : FP::_1;
  const FP d = info.Damage * m;
  const DamageInfo damage{info.IsCritical, 0, d};
  if (!info.IsSplashAttack) {
    EnemyModelOps::TakeDamage(f, target, damage, p, projectile);
    f.AddQuestData(p, d, data::EQuestType::PassiveSkillDamageAmount);
    return;
  }
  std::vector<EntityRef> hitList;
  // The circle lies around the projectile, not the target, and the target gets no separate strike:
  // it is hurt only if the circle finds it.
  for (const auto& hit : fw::Physics2D::OverlapCircle(f, PositionOf(f, projectile), info.SplashArea, Tools::GetMask(MaskType::Enemy))) {
    hitList.push_back(hit.Entity);
    EnemyModelOps::TakeDamage(f, hit.Entity, damage, p, projectile);
    // Quest progress grows per enemy struck, so 60 damage on three enemies adds 180.
    f.AddQuestData(p, d, data::EQuestType::PassiveSkillDamageAmount);
  }
  // Only splash shots report here, after all strikes; the list may be empty and can include
  // enemies that the splash has just killed.
  EventSystemContainer::Update_ProjectileHit(f, p, info.Idx, hitList);
}

}  // namespace

// Works on a bare entity as well as on one whose prototype already carries the components: what is
// missing is added, what exists is overwritten.
void ProjectileComp::SetDefaultSetting(fw::Frame& frame, EntityRef projectile, const ProjectileInfo& info) {
  auto& f = BattleFrame::Of(frame);
  auto* comp = f.TryGet<ProjectileComp>(projectile);
  if (comp == nullptr) comp = &f.Add<ProjectileComp>(projectile);
  comp->MProjectileInfo = info;
  // Only enemy shots enter the shared spawn list, and only when that list can be resolved; hero
  // shots are left out.
  if (info.MShotUnitType == EUnitType::Enemy && f.TryResolveList(f.Globals().SpawnProjectileList)) {
    f.ResolveList(f.Globals().SpawnProjectileList).Add(projectile);
  }
  auto* transform = f.TryGet<fw::Transform2D>(projectile);
  if (transform == nullptr) transform = &f.Add<fw::Transform2D>(projectile);
  transform->Position = info.Departure;
  comp->Tmp_AttackCoolTime = FP::_0;
  comp->Tmp_RemainTime = FP::_0;
  // Only straight shots are turned to their flight direction here; other types keep the rotation
  // they have.
  if (info.MProjectileType == EProjectileType::Straight) transform->Rotation = ProjectileFacing(info.TargetVec);
  fw::Physics2D::RegisterCallbacks(f, projectile, fw::PhysicsCallbacks2D::TriggerEnter);
  if (info.IsSpawnEffect) f.RaiseEvent(EventProjectileSpawnEffect{info.Departure});
}

void ProjectileComp::HitTargetEntity(fw::Frame& frame, EntityRef projectile, EntityRef target) {
  auto& f = BattleFrame::Of(frame);
  const auto* comp = f.TryGet<ProjectileComp>(projectile);
  if (comp == nullptr) return;
  // Taken as a copy because the hooks and damage below may change or remove the component while
  // its numbers are still needed.
  const ProjectileInfo info = comp->MProjectileInfo;
  if (info.MShotUnitType == EUnitType::Enemy) {
    const auto* hero = f.TryGet<CharacterModel>(target);
    // A dead or waiting hero lets the shot pass unchanged.
    if (hero == nullptr || hero->MCharacterState == ECharacterState::Death || hero->IsWaitingTurn) return;
    HitHero(f, projectile, info, target, hero->MPlayerRef);
  } else {
    HitEnemies(f, projectile, info, target);
  }
  // A penetrating shot stays in play after the hit, so it can go on to strike other targets.
  if (!info.IsPenerate) DestroyProjectile(f, projectile);
}

void ProjectileComp::DestroyProjectile(fw::Frame& f, EntityRef projectile) {
  const auto* comp = f.TryGet<ProjectileComp>(projectile);
  if (comp == nullptr) return;
  // Raised before Destroy, since the event needs the id and position still held by the entity.
  f.RaiseEvent(EventProjectileHit{comp->MProjectileInfo.Idx, PositionOf(f, projectile)});
  f.Destroy(projectile);
}

// ProjectileHooks::MarkCloseToCharacter checks the schema for this component and does nothing in a
// battle whose schema lacks it.
void AddProjectileState(fw::Schema& schema) { schema.AddComponent<ProjectileComp>("ProjectileComp"); }

ProjectileInfo ProjectileFrame::GetProjectileInfo(fw::Frame&, const data::ProjectileTable& row, EUnitType shooter, EntityRef attacker,
                                                  FPVector2 departure, FPVector2 destination, EntityRef target, bool isSpawnEffect) {
  ProjectileInfo info;
  info.Idx = row.Id;
  info.MShotUnitType = shooter;
  info.Attacker = attacker;
  info.TargetRef = target;
  info.MProjectileType = row.ProjectileType;
  info.IsPenerate = row.IsPenerate;
  info.IsWallReflect = row.IsWallReflect;
  info.IsMoveInTurn = row.IsMoveInTurn;
  info.IsSplashAttack = row.IsSplashAttack;
  info.IsCritical = false;
  info.Damage = Tools::ConvertToFP(row.Damage);
  info.MoveSpeed = Tools::ConvertToFP(row.MoveSpeed);
  info.Departure = departure;
  info.Destination = destination;
  // A unit direction, so distance does not affect it: from (1, 1) to (4, 5) the difference (3, 4)
  // has length 5 and gives about (0.6, 0.8).
  info.TargetVec = (destination - departure).Normalized();
  info.RemainTime = Tools::ConvertToFP(row.RemainTime);
  info.AttackCoolTime = Tools::ConvertToFP(row.AttackCoolTime);
  info.IsSpawnEffect = isSpawnEffect;
  // The row's splash flag comes without a radius, so a splash shot needs SplashArea set by the
  // caller before it is spawned; IsCritical likewise starts as false.
  info.SplashArea = FP::_0;
  return info;
}

EntityRef ProjectileFrame::SpawnProjectile(fw::Frame& f, const fw::EntityPrototype& prototype, const ProjectileInfo& info) {
  const EntityRef projectile = f.Create(prototype);
  ProjectileComp::SetDefaultSetting(f, projectile, info);
  return projectile;
}

// An empty result means the entity is not a projectile, which keeps it apart from any real id, 0
// included.
std::optional<std::int32_t> ProjectileFrame::ProjectileIdx(const fw::Frame& f, EntityRef e) {
  const auto* comp = f.TryGet<ProjectileComp>(e);
  if (comp == nullptr) return std::nullopt;
  return comp->MProjectileInfo.Idx;
}

}  // namespace bc::sim
