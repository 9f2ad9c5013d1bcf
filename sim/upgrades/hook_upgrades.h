#pragma once

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/abilities/ability_kinds.h"
#include "sim/skills/player_skill_base.h"
#include "sim/upgrades/initial_upgrades.h"

namespace bc::sim {

// The weapon upgrades that act on hooks during the battle. Each keeps its
// state in its entry; "while" below means one step per call while the
// condition holds at that call.

// Each critical hit counts; the next play-through heals the current hero
// by ValueA for every counted hit and clears the count.
class CA_300002 : public PlayerSkillBase {
 public:
  void UpdateCriticalAttack(fw::Frame& f, PlayerSkillData& d, EntityRef enemyRef) const override;
  void OnStart(fw::Frame& f, PlayerSkillData& d) const override;
};

// The level-up ability's critical wave, with this entry's ValueA (attack
// share) and ValueB (radius).
class CA_300007 : public CA_000036 {};

// A failed passive gives ValueA mana (counted for the weapon's quest).
class CA_300010 : public PlayerSkillBase {
 public:
  void UpdatePassiveSkillFail(fw::Frame& f, PlayerSkillData& d) const override;
};

// Casting the active skill gives ValueA mana.
class CA_300012 : public PlayerSkillBase {
 public:
  void UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
};

// Tunes the target's ValueB at initialisation; each passive gives the
// partner the status ValueC (value ValueB, no end) unless the partner
// already has one of that kind.
class CA_300013 : public PlayerSkillBase {
 public:
  void OnInitialize(fw::Frame& f, PlayerSkillData& d) const override;
  void UpdatePassiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
};

// While fewer than ConditionValue failed passives were counted: AttackRate
// += ValueA.
class CA_300014 : public PlayerSkillBase {
 public:
  void UpdatePassiveSkillFail(fw::Frame& f, PlayerSkillData& d) const override;
};

// While the angle added so far is at most ConditionValue: AttackAngle +=
// ValueA (the total may pass ConditionValue by up to one ValueA).
class CA_300017 : public PlayerSkillBase {
 public:
  void UpdatePassiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
};

// While the sum added is at most ConditionValue, a hit of the projectile
// the passive fires (the passive's ValueC) adds ValueA to the target's
// ValueA.
class CA_300018 : public PlayerSkillBase {
 public:
  void UpdateProjectileHit(fw::Frame& f, PlayerSkillData& d, std::int32_t targetProjectileId,
                           const std::vector<EntityRef>& hitEnemyList) const override;
};

// From the second stage turn on, the owner's turn starts with a strike of
// ValueA times the current damage roll on every enemy, held for 0.2 s.
class CA_300032 : public PlayerSkillBase {
 public:
  void UpdatePlayerTurnStart(fw::Frame& f, PlayerSkillData& d) const override;
  void OnStart(fw::Frame& f, PlayerSkillData& d) const override;
  void OnRunning(fw::Frame& f, PlayerSkillData& d) const override;
  void OnEnd(fw::Frame& f, PlayerSkillData& d) const override;
};

// After each cast of the active skill: ValueA shields, no more than the
// passive's cap (its ValueD) allows, then the passive's ValueB heal.
class CA_300035 : public PlayerSkillBase {
 public:
  void UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
  void OnStart(fw::Frame& f, PlayerSkillData& d) const override;
  void OnRunning(fw::Frame& f, PlayerSkillData& d) const override;
  void OnEnd(fw::Frame& f, PlayerSkillData& d) const override;
};

// A blocked attack heals the owner's hero by a ValueA share.
class CA_300037 : public PlayerSkillBase {
 public:
  void UpdateBlockAttack(fw::Frame& f, PlayerSkillData& d) const override;
};

// While fewer than ConditionValue blocks were counted (in ValueB):
// AttackRate += ValueA.
class CA_300038 : public PlayerSkillBase {
 public:
  void UpdateBlockAttack(fw::Frame& f, PlayerSkillData& d) const override;
};

// While fewer than ConditionValue passives were counted (in ValueB):
// MaxHealthRate += ValueA, the gained hit points counted for the quest.
class CA_300039 : public PlayerSkillBase {
 public:
  void UpdatePassiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
};

// Casting the active skill adds ValueA to the target's ValueA for ValueB
// of the owner's turns; a cast while it runs restarts the duration.
class CA_300043 : public PlayerSkillBase {
 public:
  void UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
  void UpdatePlayerTurnEnd(fw::Frame& f, PlayerSkillData& d) const override;
};

// A launch of at least ValueA adds ValueB to the ValueA of the weapon's
// active and passive entries until the turn ends.
class CA_300046 : public PlayerSkillBase {
 public:
  void UpdateMoveSectionInit(fw::Frame& f, PlayerSkillData& d) const override;
  void UpdatePlayerTurnEnd(fw::Frame& f, PlayerSkillData& d) const override;
};

// Each of the owner's turn starts sets the target's ValueC to ValueA.
class CA_300052 : public PlayerSkillBase {
 public:
  void UpdatePlayerTurnStart(fw::Frame& f, PlayerSkillData& d) const override;
};

// While fewer than ConditionValue passives were counted: the target's
// ValueD += ValueA.
class CA_300053 : public PlayerSkillBase {
 public:
  void UpdatePassiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
};

// While fewer than ConditionValue casts were counted: the target's ValueB
// += ValueA.
class CA_300054 : public PlayerSkillBase {
 public:
  void UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
};

// Each cast adds ValueA to the target's ValueD.
class CA_300055 : public PlayerSkillBase {
 public:
  void UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
};

void RegisterHookUpgradeTypes(fw::AssetStore& store);

// Every weapon upgrade kind, CA_300001 to CA_300064, under its StringId.
void RegisterUpgradeAssetTypes(fw::AssetStore& store);

}  // namespace bc::sim
