/*
 * Runs each enemy's tick while a hero flies and answers the collision and end-of-flight signals.
 * Update passes every enemy that still exists and has a transform to UpdateEnemy, whose early
 * returns set the priority: death first, then the hero's state, stun, range and skills, and
 * movement last. The actual work on the model is left to EnemyModelOps.
 */
#include "sim/enemies/enemy_control_system.h"

#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/statuses/status_ops.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {

void EnemyControlSystem::Update(fw::Frame& f) {
  for (const EntityRef e : EnemyFrame::GetFilterEnemy(f)) {
    // The list was collected before the loop, so an enemy removed in the meantime must be checked
    // for again here.
    if (f.Exists(e) && f.Has<fw::Transform2D>(e)) UpdateEnemy(f, e);
  }
}

void EnemyControlSystem::UpdateEnemy(fw::Frame& frame, EntityRef enemy) {
  auto& f = BattleFrame::Of(frame);
  auto& m = f.Get<EnemyModel>(enemy);
  // Handled before the target and hero checks, so dead enemies are still cleared away when there
  // is no hero or no flight.
  if (m.MEnemyState == EEnemyState::Death) {
    if (EnemyModelOps::CheckEnemyDeath(f, m)) EnemyModelOps::EnemyDeath(f, enemy);
    return;
  }
  if (!f.Exists(m.Target)) return;
  const EntityRef heroEntity = f.GetCurrentCharacterEntity();
  const auto* hero = f.TryGet<CharacterModel>(heroEntity);
  if (hero == nullptr) return;
  auto* body = f.TryGet<fw::PhysicsBody2D>(enemy);
  if (hero->MCharacterState == ECharacterState::Death) {
    if (body != nullptr) body->Velocity = FPVector2::Zero();
    return;
  }
  if (hero->MCharacterState != ECharacterState::Move) return;
  // This comes before the stun test, so a stunned enemy has its body enabled too, although it does
  // not walk.
  if (body != nullptr) body->SetEnabled(true);
  if (!f.Globals().IsSlowMode && m.IsCloseToCharacter) EnemyModelOps::CheckCloseToCharacter(f, enemy);
  if (StatusOps::IsContainStatus(f, enemy, data::EStatusType::Stun)) return;
  const auto& model = f.Get<EnemyModel>(enemy);
  const auto* heroTransform = f.TryGet<fw::Transform2D>(heroEntity);
  // Only an enemy already in Move stops for being in range; one in another state goes on to the
  // movement update.
  if (model.MEnemyState == EEnemyState::Move && heroTransform != nullptr &&
      EnemyModelOps::CheckCharacterInAttackRange(model, f.Get<fw::Transform2D>(enemy).Position, heroTransform->Position)) {
    return;
  }
  if (model.IsEnemySkillCasting || model.IsEnemySkillWaiting) return;
  EnemyModelOps::UpdateMoveEnemy(f, enemy);
}

void EnemyControlSystem::OnCollisionEnter2D(fw::Frame& f, const fw::CollisionInfo2D& collision) {
  auto* enemy = f.TryGet<EnemyModel>(collision.Entity);
  if (enemy == nullptr || enemy->MEnemyState == EEnemyState::Death) return;
  const auto* hero = f.TryGet<CharacterModel>(collision.Other);
  // A hero waiting for its turn sets off no contact attack.
  if (hero == nullptr || hero->MCharacterState == ECharacterState::Death || hero->IsWaitingTurn) return;
  enemy->IsContacting = true;
  EnemyModelOps::ContactAttack(f, collision.Entity);
}

void EnemyControlSystem::OnCharacterMoveEnd(fw::Frame& f) {
  for (const EntityRef e : EnemyFrame::GetFilterEnemy(f)) EnemyModelOps::StopEnemy(f.Get<EnemyModel>(e));
}

}  // namespace bc::sim
