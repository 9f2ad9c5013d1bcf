#pragma once

#include <vector>

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/skills/player_skill_base.h"

namespace bc::sim {

// The weapons' passive skills. Each reacts to its owner's normal attacks,
// hits or active-skill casts and reports a success or a miss through the
// hub's passive hooks, which some upgrades listen to.

// CA_100001, critical focus: a hit on exactly ConditionValue enemies (or
// any hit with ValueB above 0) gives ValueA critical rate for the turn.
class CA_100001 : public PlayerSkillBase {
 public:
  void UpdateEnemyHit(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList) const override;
};

// CA_100002, mana link: a normal attack that touches the partner's hero
// gives both heroes a share of their maximum mana.
class CA_100002 : public PlayerSkillBase {
 public:
  void UpdateNormalAttack(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList,
                          const std::vector<EntityRef>& hitProjectileList, const std::vector<EntityRef>& hitCharacterList) const override;
};

// CA_100003, fire orbs: every enemy hit charges the orbs; each full
// ConditionValue of charge fires one projectile, ValueG seconds apart.
class CA_100003 : public PlayerSkillBase {
 public:
  void OnStart(fw::Frame& f, PlayerSkillData& e) const override;
  void OnRunning(fw::Frame& f, PlayerSkillData& e) const override;
  void OnEnd(fw::Frame& f, PlayerSkillData& e) const override;
  void UpdateEnemyHit(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList) const override;
  void UpdateActiveSkill(fw::Frame& f, PlayerSkillData& e) const override;

  // Shots the charge pays for: whole charge over whole condition, none when
  // the condition is below 1.
  static int ShotCount(const PlayerSkillData& e);
};

// CA_100004, chain lightning: after a hitting attack, ValueF rounds of a
// lightning that hops from the hero to the nearest enemies.
class CA_100004 : public PlayerSkillBase {
 public:
  void OnStart(fw::Frame& f, PlayerSkillData& e) const override;
  void OnRunning(fw::Frame& f, PlayerSkillData& e) const override;
  void OnEnd(fw::Frame& f, PlayerSkillData& e) const override;
  void UpdateNormalAttack(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList,
                          const std::vector<EntityRef>& hitProjectileList, const std::vector<EntityRef>& hitCharacterList) const override;
  void UpdateActiveSkill(fw::Frame& f, PlayerSkillData& e) const override;
};

// CA_100005, guard shields: every ConditionValue turns with an attack, both
// heroes get ValueA shields while they hold fewer than ValueD.
class CA_100005 : public PlayerSkillBase {
 public:
  void OnStart(fw::Frame& f, PlayerSkillData& e) const override;
  void OnRunning(fw::Frame& f, PlayerSkillData& e) const override;
  void OnEnd(fw::Frame& f, PlayerSkillData& e) const override;
  void UpdatePlayerTurnEnd(fw::Frame& f, PlayerSkillData& e) const override;
  void UpdateNormalAttack(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList,
                          const std::vector<EntityRef>& hitProjectileList, const std::vector<EntityRef>& hitCharacterList) const override;
};

// CA_100006, plain passive: a hitting normal attack only reports success.
class CA_100006 : public PlayerSkillBase {
 public:
  void UpdateNormalAttack(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList,
                          const std::vector<EntityRef>& hitProjectileList, const std::vector<EntityRef>& hitCharacterList) const override;
};

// CA_100007, field: every ConditionValue normal attacks lay an area of id
// ValueA under the hero.
class CA_100007 : public PlayerSkillBase {
 public:
  void UpdateNormalAttack(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList,
                          const std::vector<EntityRef>& hitProjectileList, const std::vector<EntityRef>& hitCharacterList) const override;

  // The area of that AoeTable id for the entry's owner at its hero; none
  // (after a warning) without a template, an area model or a row.
  static EntityRef CreateAoeEntity(fw::Frame& f, const PlayerSkillData& e, std::int32_t id);
};

// CA_100008, stacking edge: each hitting normal attack adds ValueA attack
// rate up to ConditionValue stacks; a miss takes every stack back.
class CA_100008 : public PlayerSkillBase {
 public:
  void UpdateNormalAttack(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList,
                          const std::vector<EntityRef>& hitProjectileList, const std::vector<EntityRef>& hitCharacterList) const override;
};

// Registers CA_100001 .. CA_100008 and WST_000001 .. WST_000008 under their
// class names.
void RegisterPassiveAssetTypes(fw::AssetStore& store);

}  // namespace bc::sim
