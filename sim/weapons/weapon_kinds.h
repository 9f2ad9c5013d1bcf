#pragma once

#include "sim/weapons/weapon_kind.h"

namespace bc::sim {

// W_000001 (Plum): three single hits then the big hit; the skill is a fan
// of box strikes around the aim.
class W_000001 : public WeaponKind {
 public:
  bool PlayAttack(fw::Frame& f) const override { return PlayHeldAttack(f, false); }
  bool PlaySkill(fw::Frame& f) const override;
  bool PlayAttackAction(fw::Frame& f) const override { return StrikeOneByOne(f); }
  bool ActiveSkill(fw::Frame& f, PlayerSkillData& e) const override;
};

// W_000002 (Ocean): one strike; the skill sweeps a box and gives mana.
class W_000002 : public WeaponKind {
 public:
  bool PlayAttack(fw::Frame& f) const override { return PlayOneStrike(f, true); }
  bool PlaySkill(fw::Frame& f) const override;
  bool PlayAttackAction(fw::Frame& f) const override { return StrikeAllTargets(f, true); }
  bool ActiveSkill(fw::Frame& f, PlayerSkillData& e) const override;
};

// W_000003 (Fire): one strike; the skill fires rings in waves.
class W_000003 : public WeaponKind {
 public:
  bool PlayAttack(fw::Frame& f) const override { return PlayOneStrike(f, true); }
  bool PlaySkill(fw::Frame& f) const override;
  bool PlayAttackAction(fw::Frame& f) const override { return StrikeAllTargets(f, true); }
  bool ActiveSkill(fw::Frame& f, PlayerSkillData& e) const override;
};

// W_000004 (Elec): as W_000001 with an attack event; the skill is a dash
// that strikes what it passes.
class W_000004 : public WeaponKind {
 public:
  bool PlayAttack(fw::Frame& f) const override { return PlayHeldAttack(f, true); }
  bool PlaySkill(fw::Frame& f) const override;
  bool PlayAttackAction(fw::Frame& f) const override { return StrikeOneByOne(f); }
  bool ActiveSkill(fw::Frame& f, PlayerSkillData& e) const override;
};

// W_000005 (Oni): hits at the action point with a shield bonus; the skill
// crushes a circle ahead of the hero.
class W_000005 : public WeaponKind {
 public:
  bool PlayAttack(fw::Frame& f) const override;
  bool PlaySkill(fw::Frame& f) const override;
  bool PlayAttackAction(fw::Frame& f) const override;
  bool ActiveSkill(fw::Frame& f, PlayerSkillData& e) const override;
};

// W_000006 (Fan): waves on the sector targets for attack and skill.
class W_000006 : public WeaponKind {
 public:
  void InitSkillState(fw::Frame&) const override {}
  bool PlayAttack(fw::Frame& f) const override { return PlayHeldAttack(f, false); }
  bool PlaySkill(fw::Frame& f) const override;
  bool PlayAttackAction(fw::Frame& f) const override;
  bool PlaySkillAction(fw::Frame& f) const override;
  bool ActiveSkill(fw::Frame& f, PlayerSkillData& e) const override;
};

// W_000007 (Brush): one strike without end delay; the skill bursts around
// the hero.
class W_000007 : public WeaponKind {
 public:
  bool PlayAttack(fw::Frame& f) const override { return PlayOneStrike(f, false); }
  bool PlaySkill(fw::Frame& f) const override;
  bool PlayAttackAction(fw::Frame& f) const override { return StrikeAllTargets(f, false); }
  bool ActiveSkill(fw::Frame& f, PlayerSkillData& e) const override;
};

// W_000008 (Wood): one strike; the skill is a heavy strike on the attack
// clip that heals the hero.
class W_000008 : public WeaponKind {
 public:
  bool PlayAttack(fw::Frame& f) const override { return PlayOneStrike(f, true); }
  bool PlaySkill(fw::Frame& f) const override;
  bool PlayAttackAction(fw::Frame& f) const override { return StrikeAllTargets(f, true); }
  bool ActiveSkill(fw::Frame& f, PlayerSkillData& e) const override;
};

}  // namespace bc::sim
