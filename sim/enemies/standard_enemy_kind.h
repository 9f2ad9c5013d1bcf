#pragma once

#include "sim/enemies/enemy_base.h"

namespace bc::sim {

// The standard enemy: walks straight at its target while the hero flies,
// strikes it with its total attack on touch, can be pushed and pulled, and
// has no turn skills (both skill hooks are done at once).
class E_000001 : public EnemyBase {
 public:
  static constexpr const char* kTypeName = "E_000001";

  void Move(fw::Frame& f, EntityRef enemy) const override;
  void ContactAttack(fw::Frame& f, EntityRef enemy) const override;
  void TakeDamage(fw::Frame& f, EntityRef enemy, FP damage) const override;
  void KnockBack(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre) const override;
  void Grab(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre) const override;
  bool Skill_EnemyStartTurn(fw::Frame&, EntityRef) const override { return true; }
  bool Skill_EnemyBattle(fw::Frame&, EntityRef) const override { return true; }

  // Registers the kind's asset type with the store.
  static void Register(fw::AssetStore& store);
};

}  // namespace bc::sim
