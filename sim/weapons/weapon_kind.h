#pragma once

#include <functional>

#include "sim/skills/player_skill_data.h"
#include "sim/weapons/weapon_base.h"
#include "sim/weapons/weapon_turn.h"

namespace bc::sim {

// What the eight weapon classes share: the hit and effect operations every
// weapon adds, and the plays that several weapons have in common.
class WeaponKind : public WeaponBase {
 public:
  // Raises EventCharacterSkill for the current hero.
  void InitSkillState(fw::Frame& f) const override;
  // The hits of the normal attack; true when they are over.
  virtual bool PlayAttackAction(fw::Frame& f) const = 0;
  // The skill effect on the turn player's entry of the weapon's active
  // skill; without an entry there is nothing to play and it is complete.
  virtual bool PlaySkillAction(fw::Frame& f) const;
  // The skill effect; true when it is complete.
  virtual bool ActiveSkill(fw::Frame& f, PlayerSkillData& skillData) const = 0;
  bool PassiveSkill(fw::Frame&) const { return true; }

 protected:
  // The attack clip held at its strike while the hits play one by one
  // (W_000001, W_000004, W_000006); `raiseAttack` adds EventCharacterAttack
  // at the start of the clip.
  bool PlayHeldAttack(fw::Frame& f, bool raiseAttack) const;
  // The hit events at the action point, the damage when the clip is over
  // (W_000002, W_000003, W_000007, W_000008); `endDelay` waits 0.1 s more.
  bool PlayOneStrike(fw::Frame& f, bool endDelay) const;
  // The strike at the action point of the attack clip (W_000005's attack,
  // W_000008's skill): `strike` once there, then a 0.1 s final delay and
  // `beforeEnd` before the hero is idle again.
  bool PlayActionPointStrike(fw::Frame& f, const std::function<void()>& strike, const std::function<void(const WeaponTurn&)>& beforeEnd) const;
  // Every living target at once; `big` chooses the success event.
  bool StrikeAllTargets(fw::Frame& f, bool big) const;
  // Three single hits 0.1 s apart, then the rest together after 0.2 s.
  bool StrikeOneByOne(fw::Frame& f) const;
  // The skill on the skill clip (W_000001, 2, 3, 5, 7): `atAction` runs
  // once at the action point, the effect every tick past it until it is
  // complete, `afterEffect` once then.
  bool PlayClipSkill(fw::Frame& f, const std::function<void(const WeaponTurn&)>& atAction,
                     const std::function<void(const WeaponTurn&)>& afterEffect) const;

 private:
  // Starts the attack clip when it is unset and there are targets.
  void StartAttackClip(const WeaponTurn& turn, bool raiseAttack) const;
};

}  // namespace bc::sim
