/*
 * Holds the shared movement, contact damage and push behaviour that enemy kinds call with a frame
 * and an entity. All state lives in the frame's components, so the functions keep nothing between
 * calls. Most of them do nothing when a component they need is missing, while the enemy model
 * itself is taken for granted.
 */
#include "sim/enemies/standard_enemy_kind.h"

#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {
namespace {

void Push(fw::Frame& f, EntityRef enemy, FPVector2 direction, FP value) {
  auto* body = f.TryGet<fw::PhysicsBody2D>(enemy);
  if (body == nullptr) return;
  // Enabled before the impulse is added; nothing here disables it again. The direction is
  // normalized, so `value` alone sets the strength, whatever the distance to the centre.
  body->SetEnabled(true);
  body->AddLinearImpulse(direction.Normalized() * value);
}

}  // namespace

void StandardBody::Move(fw::Frame& frame, EntityRef enemy) {
  auto& f = BattleFrame::Of(frame);
  const auto& m = f.Get<EnemyModel>(enemy);
  auto* own = f.TryGet<fw::Transform2D>(enemy);
  const auto* target = f.TryGet<fw::Transform2D>(m.Target);
  if (own == nullptr || target == nullptr) return;
  const FP speed = EnemyModelOps::GetTotalEnemyStat(f, m, ETotalStat::MoveSpeed);
  const FPVector2 direction = (target->Position - own->Position).Normalized();
  // The direction has length 1, so speed 3 over a step of 0.1 moves the enemy 0.3.
  own->Position += (direction * speed) * f.MoveDeltaTime();
}

void StandardBody::ContactAttack(fw::Frame& frame, EntityRef enemy) {
  auto& f = BattleFrame::Of(frame);
  const auto& m = f.Get<EnemyModel>(enemy);
  const EntityRef target = m.Target;
  auto* hero = f.TryGet<CharacterModel>(target);
  // A target without a character model takes no damage.
  if (hero == nullptr) return;
  CharacterModelOps::TakeDamage(f, *hero, EnemyModelOps::GetTotalEnemyStat(f, m, ETotalStat::Attack), target, enemy, false);
}

// Lowers the number and nothing more: it is not held at 0 and the enemy's state does not change
// here.
void StandardBody::TakeDamage(fw::Frame& f, EntityRef enemy, FP damage) { f.Get<EnemyModel>(enemy).CurHealth -= damage; }

void StandardBody::KnockBack(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre) {
  const auto* t = f.TryGet<fw::Transform2D>(enemy);
  // From a centre at (0, 0), an enemy at (2, 0) is pushed along (1, 0); Grab swaps the operands
  // and pulls it along (-1, 0).
  if (t != nullptr) Push(f, enemy, t->Position - centre, value);
}

void StandardBody::Grab(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre) {
  const auto* t = f.TryGet<fw::Transform2D>(enemy);
  if (t != nullptr) Push(f, enemy, centre - t->Position, value);
}

void E_000001::Register(fw::AssetStore& store) {
  // The asset's JSON is ignored, so this factory reads no settings for the kind.
  store.RegisterType(kTypeName, [](const core::Json&) { return std::make_unique<E_000001>(); });
}

}  // namespace bc::sim
