#pragma once

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/enemies/enemy_base.h"
#include "sim/enemies/standard_enemy_kind.h"

// The enemy kinds: one stateless asset class per kind, every number in the
// enemy's EnemyModel and its table rows. Kinds not pushed or pulled keep
// the empty knock-back and grab. Every skill hook of every kind answers
// true once its work is done, so no kind holds the enemy sections for ever.
namespace bc::sim {

// Walks, strikes and takes damage as the standard enemy; no push or pull.
class StandardBodyKind : public EnemyBase {
 public:
  void Move(fw::Frame& f, EntityRef enemy) const override { StandardBody::Move(f, enemy); }
  void ContactAttack(fw::Frame& f, EntityRef enemy) const override { StandardBody::ContactAttack(f, enemy); }
  void TakeDamage(fw::Frame& f, EntityRef enemy, FP damage) const override { StandardBody::TakeDamage(f, enemy, damage); }
  bool Skill_EnemyStartTurn(fw::Frame&, EntityRef) const override { return true; }
  bool Skill_EnemyBattle(fw::Frame&, EntityRef) const override { return true; }
  bool UpdateTurnEnd(fw::Frame&, EntityRef) const override { return true; }
};

// Aimed shot: after ValueA turns begun with its target in range, fires row
// int(ValueB) at the target with ValueC times the row's damage scaled by
// its attack.
class E_000002 : public E_000001 {
 public:
  bool UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateTurnEnd(fw::Frame&, EntityRef) const override { return true; }
  bool UpdateMoveSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateTimeOutSectionInit(fw::Frame& f, EntityRef enemy) const override { return UpdateMoveSectionInit(f, enemy); }
  bool UpdateEnemyBattleSectionInit(fw::Frame& f, EntityRef enemy) const override;
};

// Shot every turn at the current hero, once per start-turn section.
class E_000003 : public E_000001 {
 public:
  bool UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateTurnEnd(fw::Frame&, EntityRef) const override { return true; }
};

// Fires row int(ValueA) at the current hero when it dies.
class E_000004 : public E_000001 {
 public:
  void UpdateEnemyDeath(fw::Frame& f, EntityRef enemy) const override;
};

// The standard enemy under a kind of its own.
class E_000005 : public E_000001 {};

// Radial volley of int(ValueB) shots every ValueA start-turn sections; it
// cannot be pushed or pulled.
class E_000006 : public E_000001 {
 public:
  void KnockBack(fw::Frame&, EntityRef, FP, FPVector2) const override {}
  void Grab(fw::Frame&, EntityRef, FP, FPVector2) const override {}
  bool UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateTurnEnd(fw::Frame&, EntityRef) const override { return true; }
  bool UpdateMoveSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateTimeOutSectionInit(fw::Frame& f, EntityRef enemy) const override { return UpdateMoveSectionInit(f, enemy); }
  bool UpdateEnemyBattleSectionInit(fw::Frame& f, EntityRef enemy) const override;
};

// The head of a growing chain of body segments ending in a tail.
class E_000007 : public EnemyBase {
 public:
  void Init(fw::Frame& f, EntityRef enemy) const override;
  void Move(fw::Frame& f, EntityRef enemy) const override;
  void ContactAttack(fw::Frame& f, EntityRef enemy) const override { StandardBody::ContactAttack(f, enemy); }
  void TakeDamage(fw::Frame& f, EntityRef enemy, FP damage) const override { StandardBody::TakeDamage(f, enemy, damage); }
  bool Skill_EnemyStartTurn(fw::Frame&, EntityRef) const override { return true; }
  bool Skill_EnemyBattle(fw::Frame&, EntityRef) const override { return true; }
  bool UpdateTurnEnd(fw::Frame& f, EntityRef enemy) const override;
};

// A body segment of a chain: it only takes damage.
class E_000008 : public EnemyBase {
 public:
  void TakeDamage(fw::Frame& f, EntityRef enemy, FP damage) const override { StandardBody::TakeDamage(f, enemy, damage); }
  bool Skill_EnemyStartTurn(fw::Frame&, EntityRef) const override { return true; }
  bool Skill_EnemyBattle(fw::Frame&, EntityRef) const override { return true; }
};

// A tail segment of a chain: takes damage and strikes on touch.
class E_000009 : public E_000008 {
 public:
  void ContactAttack(fw::Frame& f, EntityRef enemy) const override { StandardBody::ContactAttack(f, enemy); }
};

// Area caster: every ValueA turns places int(ValueC) strike areas of area
// id int(ValueB) and activates them in each enemy battle; they go with it.
class E_000010 : public StandardBodyKind {
 public:
  bool UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const override;
  bool Skill_EnemyBattle(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateTurnEnd(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateEnemyBattleSectionInit(fw::Frame&, EntityRef) const override { return true; }
  void UpdateEnemyDeath(fw::Frame& f, EntityRef enemy) const override;
};

// Converging volley: int(ValueD) shots falling on the target from random
// offsets.
class E_000011 : public StandardBodyKind {
 public:
  bool UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateMoveSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateTimeOutSectionInit(fw::Frame& f, EntityRef enemy) const override { return UpdateMoveSectionInit(f, enemy); }
};

// Ally buff: raises the rates of the living enemies around it.
class E_000012 : public StandardBodyKind {
 public:
  bool UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateMoveSectionInit(fw::Frame&, EntityRef) const override { return true; }
  bool UpdateTimeOutSectionInit(fw::Frame&, EntityRef) const override { return true; }
};

// Beam fan: aims at the target's place at the start of the turn and fires
// int(ValueC) beams fanned by ValueD degrees after the control section.
class E_000013 : public StandardBodyKind {
 public:
  bool UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const override;
  void Skill_AfterControlSection(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateEnemyBattleSectionInit(fw::Frame&, EntityRef) const override { return true; }
};

// Rush: aims at the start of the turn and runs along "RushCurve" after the
// control section, stopping short of the first wall by its radius.
class E_000014 : public StandardBodyKind {
 public:
  static constexpr const char* kRushCurve = "RushCurve";

  void ContactAttack(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const override;
  void Skill_AfterControlSection(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateEnemyBattleSectionInit(fw::Frame&, EntityRef) const override { return true; }
};

// The three-pattern boss: idles, readies one of areas, volley and buff
// (never the same twice in a row) and strikes with it, every ValueA turns.
class E_000015 : public StandardBodyKind {
 public:
  static constexpr const char* kReadyClip = "Base_attack_ready";
  static constexpr const char* kStrikeClip = "Base_attack";

  void Init(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const override;
  bool Skill_EnemyBattle(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateTurnEnd(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateMoveSectionInit(fw::Frame& f, EntityRef enemy) const override;
  bool UpdateTimeOutSectionInit(fw::Frame& f, EntityRef enemy) const override { return UpdateMoveSectionInit(f, enemy); }
  bool UpdateEnemyBattleSectionInit(fw::Frame&, EntityRef) const override { return true; }

 private:
  bool Ready(fw::Frame& f, EntityRef enemy) const;
  bool Strike(fw::Frame& f, EntityRef enemy) const;
  // Length and event time of a clip in seconds.
  FP ClipLength(const char* clip) const;
  FP ClipEvent(const char* clip) const;
};

// Registers the fifteen kinds under their names. A body may carry the
// authored timing ("animatorPath", "AnimationLengthDict",
// "AnimationEventLengthDict", "AnimationCurveDict"); the rush needs its
// curve and the three-pattern boss both clips with the event inside the
// clip, otherwise the body is refused with FormatException.
void RegisterEnemyKindAssetTypes(fw::AssetStore& store);

}  // namespace bc::sim
