/*
 * Moves each kind of projectile by one tick and decides when it ends. The kinds share small
 * helpers: Age finds the components and counts the tick's time, Step or StepTowards moves the
 * transform, and Expire ends the flight. Some kinds wait for a section-start hook to set
 * IsMoveState, while the homing and hazard kinds look at the turn section on each tick. Where
 * damage or skill hooks run, the info is copied beforehand, so the loops do not depend on the
 * component staying in place.
 */
#include "sim/projectiles/projectile_kinds.h"

#include <memory>
#include <optional>
#include <vector>

#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

// Logged when a homing projectile has no target to follow.
constexpr const char* kNoTargetLine =
    "\xC5\xB8\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
    "\xCF\xB4\xEF\xBF\xBD!";

// The meteor bursts once it is this close to its destination.
constexpr FP kBurstDistance = FP::FromRaw(32768);

// One step of a flight: position += MoveSpeed x (dt x direction), each
// component's products rounded in that order.
void Step(fw::Transform2D& t, FP speed, FP dt, FPVector2 direction) {
  t.Position.X += speed * (dt * direction.X);
  t.Position.Y += speed * (dt * direction.Y);
}

// Life spent: counted from 0 again and the projectile ends with its hit
// event.
void Expire(fw::Frame& f, EntityRef e, ProjectileComp& comp) {
  // The comparison is strict: with a RemainTime of 2 and ticks of 0.5, the projectile survives the
  // tick that reaches 2.0 and ends on the one that reaches 2.5. The count is reset before the
  // destroy call because comp must not be touched afterwards.
  if (!(comp.Tmp_RemainTime > comp.MProjectileInfo.RemainTime)) return;
  comp.Tmp_RemainTime = FP::_0;
  ProjectileComp::DestroyProjectile(f, e);
}

// A flying projectile's parts for one tick, its life already counted on
// by the tick's move time.
struct FlightTick {
  ProjectileComp* Comp = nullptr;
  fw::Transform2D* Transform = nullptr;
  FP Dt;
};

// Gives nothing, and counts no time, when either component is absent, so a caller that has checked
// the result can use both pointers without testing them.
std::optional<FlightTick> Age(fw::Frame& frame, EntityRef e) {
  auto& f = BattleFrame::Of(frame);
  auto* comp = f.TryGet<ProjectileComp>(e);
  auto* t = f.TryGet<fw::Transform2D>(e);
  if (comp == nullptr || t == nullptr) return std::nullopt;
  const FP dt = f.MoveDeltaTime();
  comp->Tmp_RemainTime += dt;
  return FlightTick{comp, t, dt};
}

void FlyStraight(fw::Frame& f, EntityRef e) {
  const auto tick = Age(f, e);
  if (!tick) return;
  // The move comes before the life check, so the tick that ends the shot still carries it one
  // step, and the hit event is raised at that last position.
  Step(*tick->Transform, tick->Comp->MProjectileInfo.MoveSpeed, tick->Dt, tick->Comp->MProjectileInfo.TargetVec);
  Expire(f, e, *tick->Comp);
}

// Flies one step towards `goal`, then faces it from where it now is.
void StepTowards(fw::Transform2D& t, const ProjectileInfo& info, FP dt, FPVector2 goal) {
  Step(t, info.MoveSpeed, dt, (goal - t.Position).Normalized());
  // The direction is worked out again because the step has just changed the position; reusing the
  // earlier one would give the facing from the old place.
  t.Rotation = ProjectileFacing((goal - t.Position).Normalized());
}

bool InMoveSection(fw::Frame& f) { return BattleFrame::Of(f).Globals().TurnSection == EGameTurnSection::MoveSection; }

void StartMoving(fw::Frame& f, EntityRef e) {
  if (auto* comp = f.TryGet<ProjectileComp>(e)) comp->IsMoveState = true;
}

}  // namespace

void PT_000001::UpdateMoveSectionInit(fw::Frame& f, EntityRef e) const { StartMoving(f, e); }
void PT_000001::UpdateTimeOutSectionInit(fw::Frame& f, EntityRef e) const { StartMoving(f, e); }

void PT_000001::OnUpdate(fw::Frame& f, EntityRef e) const {
  const auto* comp = f.TryGet<ProjectileComp>(e);
  // Returning before FlyStraight also keeps Age from running, so the time spent lying still costs
  // the shot none of its life.
  if (comp == nullptr || !comp->IsMoveState) return;
  FlyStraight(f, e);
}

void PT_000008::UpdateMoveSectionInit(fw::Frame& f, EntityRef e) const {
  PT_000001::UpdateMoveSectionInit(f, e);
  // Raised on every call, whether or not the shot is already flying, since IsMoveState is not
  // consulted here.
  f.RaiseEvent(EventPlayEffect{2});
}

void PT_000008::UpdateTimeOutSectionInit(fw::Frame& f, EntityRef e) const {
  PT_000001::UpdateTimeOutSectionInit(f, e);
  f.RaiseEvent(EventPlayEffect{2});
}

void PT_000002::OnUpdate(fw::Frame& frame, EntityRef e) const {
  auto& f = BattleFrame::Of(frame);
  // Checked before Age, so outside the move section the projectile neither moves nor grows older.
  if (!InMoveSection(f)) return;
  const auto tick = Age(f, e);
  if (!tick) return;
  ProjectileComp* comp = tick->Comp;
  const auto* target = f.TryGet<fw::Transform2D>(comp->MProjectileInfo.TargetRef);
  if (target == nullptr) {
    // Nothing to follow (never aimed, or the target is gone): the
    // projectile ends as its life would, without a hit.
    f.Log(fw::LogLevel::Error, kNoTargetLine);
    comp->Tmp_RemainTime = FP::_0;
    f.Destroy(e);
    return;
  }
  StepTowards(*tick->Transform, comp->MProjectileInfo, tick->Dt, target->Position);
  // Uses plain Destroy where Expire would call DestroyProjectile, so running out of life raises no
  // EventProjectileHit for this kind.
  if (comp->Tmp_RemainTime > comp->MProjectileInfo.RemainTime) {
    comp->Tmp_RemainTime = FP::_0;
    f.Destroy(e);
  }
}

void PT_000003::OnUpdate(fw::Frame& frame, EntityRef e) const {
  auto& f = BattleFrame::Of(frame);
  if (!InMoveSection(f)) return;
  auto* comp = f.TryGet<ProjectileComp>(e);
  if (comp == nullptr) return;
  const FP dt = f.MoveDeltaTime();
  comp->Tmp_RemainTime += dt;
  comp->Tmp_AttackCoolTime += dt;
  // With a cool-down of 1 and ticks of 0.25, the pulse comes at 1.25, not at 1.0. The count then
  // restarts from zero and the extra 0.25 is not carried over.
  if (comp->Tmp_AttackCoolTime > comp->MProjectileInfo.AttackCoolTime) {
    comp->Tmp_AttackCoolTime = FP::_0;
    const auto* collider = f.TryGet<fw::PhysicsCollider2D>(e);
    const FP radius = collider != nullptr ? collider->Radius : FP::_0;
    const ProjectileInfo info = comp->MProjectileInfo;
    // The circle is centred on Departure, not on the transform, and takes its radius from the
    // entity's own collider, or zero without one.
    for (const auto& hit : fw::Physics2D::OverlapCircle(f, info.Departure, radius, Tools::GetMask(MaskType::Character))) {
      // The hook runs before the damage, once for each entity found, even one that has no
      // CharacterModel and so takes none.
      EventSystemContainer::UpdateAll_CharacterHit(f, f.GetCurrentPlayerRef(), e);
      if (auto* hero = f.TryGet<CharacterModel>(hit.Entity)) CharacterModelOps::TakeDamage(f, *hero, info.Damage, hit.Entity, e, false);
    }
    // The hooks and the damage may have removed the projectile, so the component is looked up
    // again before Expire uses it.
    comp = f.TryGet<ProjectileComp>(e);
    if (comp == nullptr) return;
  }
  Expire(f, e, *comp);
}

void PT_000004::OnUpdate(fw::Frame& f, EntityRef e) const { FlyStraight(f, e); }

void PT_000007::OnUpdate(fw::Frame& frame, EntityRef e) const {
  auto& f = BattleFrame::Of(frame);
  const auto tick = Age(f, e);
  if (!tick) return;
  const ProjectileInfo info = tick->Comp->MProjectileInfo;
  StepTowards(*tick->Transform, info, tick->Dt, info.Destination);
  const FPVector2 at = tick->Transform->Position;
  // Reaching the destination is what ends this kind; the life counted by Age is not compared with
  // RemainTime here.
  if (FPVector2::Distance(at, info.Destination) >= kBurstDistance) return;
  const auto hits = fw::Physics2D::OverlapCircle(f, at, info.SplashArea, Tools::GetMask(MaskType::Enemy));
  const auto* shooter = f.TryGet<CharacterModel>(info.Attacker);
  // Without a hit, or once the attacker has no CharacterModel, the damage and the hook are
  // skipped, but the meteor still ends below.
  if (!hits.empty() && shooter != nullptr) {
    const PlayerRef p = shooter->MPlayerRef;
    // A critical hit multiplies the damage by the shooter's stat: 40 with a CriticalDamage of 1.5
    // deals 60, while a normal hit deals 40 x 1.
    const FP m = info.IsCritical ? f.GetTotalStat(p, ETotalStat::CriticalDamage) : FP::_1;
    const DamageInfo damage{info.IsCritical, 0, info.Damage * m};
    std::vector<EntityRef> hitList;
    for (const auto& hit : hits) {
      hitList.push_back(hit.Entity);
      EnemyModelOps::TakeDamage(f, hit.Entity, damage, p, e);
    }
    // Called once for the whole burst, after every enemy has taken its damage and before the
    // projectile is destroyed.
    EventSystemContainer::Update_ProjectileHit(f, p, info.Idx, hitList);
  }
  ProjectileComp::DestroyProjectile(f, e);
}

void RegisterProjectileAssetTypes(fw::AssetStore& store) {
  store.RegisterType<PT_000001>("PT_000001");
  store.RegisterType<PT_000002>("PT_000002");
  store.RegisterType<PT_000003>("PT_000003");
  store.RegisterType<PT_000004>("PT_000004");
  store.RegisterType<PT_000005>("PT_000005");
  store.RegisterType<PT_000006>("PT_000006");
  store.RegisterType<PT_000007>("PT_000007");
  store.RegisterType<PT_000008>("PT_000008");
  store.RegisterType<PT_000009>("PT_000009");
}

}  // namespace bc::sim
