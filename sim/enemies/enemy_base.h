#pragma once

#include <map>
#include <string>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/fp/fp_animation_curve.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The behaviour of one enemy kind: a stateless asset shared by every enemy
// of that kind; every number lives in the enemy's EnemyModel. The defaults
// do nothing and answer false; each kind overrides what it needs.
class EnemyBase : public fw::AssetObject {
 public:
  // Authored timing of the kind's animator: clip lengths and the time of
  // each clip's event in seconds, by clip name, and named curves.
  std::string animatorPath;
  std::map<std::string, float, std::less<>> AnimationLengthDict;
  std::map<std::string, float, std::less<>> AnimationEventLengthDict;
  std::map<std::string, fw::FPAnimationCurve, std::less<>> AnimationCurveDict;

  virtual void Init(fw::Frame&, EntityRef) const {}
  virtual void Move(fw::Frame&, EntityRef) const {}
  virtual void TakeDamage(fw::Frame&, EntityRef, FP /*damage*/) const {}
  virtual void UpdateEnemyDeath(fw::Frame&, EntityRef) const {}
  virtual void ContactAttack(fw::Frame&, EntityRef) const {}
  virtual bool Skill_EnemyStartTurn(fw::Frame&, EntityRef) const { return false; }
  virtual void Skill_AfterControlSection(fw::Frame&, EntityRef) const {}
  virtual bool Skill_EnemyBattle(fw::Frame&, EntityRef) const { return false; }
  virtual void KnockBack(fw::Frame&, EntityRef, FP /*value*/, FPVector2 /*centre*/) const {}
  virtual void Grab(fw::Frame&, EntityRef, FP /*value*/, FPVector2 /*centre*/) const {}
  virtual bool UpdateTurnEnd(fw::Frame&, EntityRef) const { return false; }
  virtual bool UpdateEnemyStartTurnSectionInit(fw::Frame&, EntityRef) const { return false; }
  virtual bool UpdateMoveSectionInit(fw::Frame&, EntityRef) const { return false; }
  virtual bool UpdateTimeOutSectionInit(fw::Frame&, EntityRef) const { return false; }
  virtual bool UpdateEnemyBattleSectionInit(fw::Frame&, EntityRef) const { return false; }

  // The kind of an enemy id: the asset at "Resources/AssetObject/Enemy/" +
  // the row's StringId, or nullptr.
  static const EnemyBase* Of(const fw::Frame& f, std::int32_t enemyId);
};

}  // namespace bc::sim
