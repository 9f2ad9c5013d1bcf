#pragma once

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/skills/player_skill_base.h"

namespace bc::sim {

// CA_000027, support aura: at the start of the partner's turn, when the
// owner's living hero stands within ValueB of the acting hero, the partner
// gets ValueA attack rate for that turn.
class CA_000027 : public PlayerSkillBase {
 public:
  void UpdateEveryTurnStart(fw::Frame& f, PlayerSkillData& d) const override;
};

// CA_000029 and CA_000030: heal by the share ValueA at initialisation, the
// owner's hero (and then the partner's).
class HealOnInitAbility : public PlayerSkillBase {
 public:
  explicit HealOnInitAbility(bool alsoPartner) : alsoPartner_(alsoPartner) {}
  void OnInitialize(fw::Frame& f, PlayerSkillData& d) const override;

 private:
  bool alsoPartner_;
};

// CA_000031, frogs: every ConditionValue-th own turn the nearest normal
// enemies (ValueA of them) become frogs (MinionTable id ValueB) after a
// short show.
class CA_000031 : public PlayerSkillBase {
 public:
  void UpdatePlayerTurnStart(fw::Frame& f, PlayerSkillData& d) const override;
  void OnStart(fw::Frame& f, PlayerSkillData& d) const override;
  void OnRunning(fw::Frame& f, PlayerSkillData& d) const override;
  void OnEnd(fw::Frame& f, PlayerSkillData& d) const override;

 private:
  void SpawnFrog(fw::Frame& f, const PlayerSkillData& d, FPVector2 point) const;
};

// CA_000032 and CA_000033: tune the owner's entry named by the row's
// TargetId at initialisation: its ValueA += ValueA, or its ValueB = ValueA.
class TargetTuningAbility : public PlayerSkillBase {
 public:
  enum class Tuning { AddToValueA, SetValueB };
  explicit TargetTuningAbility(Tuning tuning) : tuning_(tuning) {}
  void OnInitialize(fw::Frame& f, PlayerSkillData& d) const override;

 private:
  Tuning tuning_;
};

// CA_000035: each cast of the active skill gives back ValueA mana.
class CA_000035 : public PlayerSkillBase {
 public:
  void UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
};

// CA_000036, critical wave: a critical hit sends a wave of ValueB radius
// round the hit enemy, striking every enemy in it with ValueA times the
// acting player's attack.
class CA_000036 : public PlayerSkillBase {
 public:
  void UpdateCriticalAttack(fw::Frame& f, PlayerSkillData& d, EntityRef enemyRef) const override;
};

// CA_000039: the first ConditionValue casts of the active skill add ValueA
// attack rate each.
class CA_000039 : public PlayerSkillBase {
 public:
  void UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
};

// CA_000040 (own turn start) and CA_000048 (active skill cast): a living
// owner heals by the share ValueA.
class CA_000040 : public PlayerSkillBase {
 public:
  void UpdatePlayerTurnStart(fw::Frame& f, PlayerSkillData& d) const override;
};
class CA_000048 : public PlayerSkillBase {
 public:
  void UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const override;
};

// CA_000041: attack grows by ValueA of the maximum health, which then
// loses the rate ValueB.
class CA_000041 : public PlayerSkillBase {
 public:
  void OnInitialize(fw::Frame& f, PlayerSkillData& d) const override;
};

// CA_000042: maximum health grows by ValueA of the partner's.
class CA_000042 : public PlayerSkillBase {
 public:
  void OnInitialize(fw::Frame& f, PlayerSkillData& d) const override;
};

// CA_000045, bomb frogs: every ConditionValue-th own turn ValueA bomb frogs
// (MinionTable id ValueB) appear around the owner's hero.
class CA_000045 : public PlayerSkillBase {
 public:
  void UpdatePlayerTurnStart(fw::Frame& f, PlayerSkillData& d) const override;
  void OnStart(fw::Frame& f, PlayerSkillData& d) const override;
  void OnRunning(fw::Frame& f, PlayerSkillData& d) const override;
  void OnEnd(fw::Frame& f, PlayerSkillData& d) const override;

 private:
  void SpawnBombFrog(fw::Frame& f, PlayerSkillData& d) const;
};

// CA_000046: at each own turn start a living owner gives the partner
// ValueA mana.
class CA_000046 : public PlayerSkillBase {
 public:
  void UpdatePlayerTurnStart(fw::Frame& f, PlayerSkillData& d) const override;
};

// Registers all 51 abilities, CA_000001 to CA_000051, under their class
// names, so an entry finds its asset by its StringId.
void RegisterAbilityAssetTypes(fw::AssetStore& store);

}  // namespace bc::sim
