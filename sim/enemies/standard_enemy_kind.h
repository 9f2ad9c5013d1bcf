#pragma once

#include "sim/enemies/enemy_base.h"

namespace bc::sim {

// The standard bodies most kinds share: the walk at the target, the strike
// on touch, the loss of health, the push and the pull.
struct StandardBody {
  // Steps towards the target by the total speed over the move time step.
  static void Move(fw::Frame& f, EntityRef enemy);
  // The target hero takes the total attack, not confirmed.
  static void ContactAttack(fw::Frame& f, EntityRef enemy);
  static void TakeDamage(fw::Frame& f, EntityRef enemy, FP damage);
  // An impulse of `value` away from (knock-back) or towards (grab) centre.
  static void KnockBack(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre);
  static void Grab(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre);
};

// The standard enemy: walks straight at its target while the hero flies,
// strikes it with its total attack on touch, can be pushed and pulled, and
// has no turn skills (both skill hooks are done at once).
class E_000001 : public EnemyBase {
 public:
  static constexpr const char* kTypeName = "E_000001";

  void Move(fw::Frame& f, EntityRef enemy) const override { StandardBody::Move(f, enemy); }
  void ContactAttack(fw::Frame& f, EntityRef enemy) const override { StandardBody::ContactAttack(f, enemy); }
  void TakeDamage(fw::Frame& f, EntityRef enemy, FP damage) const override { StandardBody::TakeDamage(f, enemy, damage); }
  void KnockBack(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre) const override {
    StandardBody::KnockBack(f, enemy, value, centre);
  }
  void Grab(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre) const override { StandardBody::Grab(f, enemy, value, centre); }
  bool Skill_EnemyStartTurn(fw::Frame&, EntityRef) const override { return true; }
  bool Skill_EnemyBattle(fw::Frame&, EntityRef) const override { return true; }

  // Registers the kind's asset type with the store.
  static void Register(fw::AssetStore& store);
};

}  // namespace bc::sim
