/*
 * Runs the attack and skill plays that several weapons share as step machines, called tick after
 * tick until they return true. Progress lives in the battle section's component: a set timer marks
 * a phase as begun and a flag marks a one-time step as done, so a play counts on finding both
 * clear when it begins. The clip plays find the action point through ClipWindow, while the two
 * Strike methods deal the damage and end the battle state.
 */
#include "sim/weapons/weapon_kind.h"

#include "sim/skills/event_system_container.h"
#include "sim/state/events.h"

namespace bc::sim {

void WeaponKind::InitSkillState(fw::Frame& f) const {
  auto& b = BattleFrame::Of(f);
  f.RaiseEvent(EventCharacterSkill{.CharacterEntityRef = b.GetCurrentCharacterEntity()});
}

// Without an entry it reports completion, so PlayClipSkill still sends its active-skill update and
// runs `afterEffect`.
bool WeaponKind::PlaySkillAction(fw::Frame& f) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto* entry = turn->ActiveSkillEntry();
  return entry == nullptr || ActiveSkill(f, *entry);
}

// The timer stays set after it runs out, so the IsSet test starts the clip once per play. With no
// targets nothing starts, and the callers go on to what follows the clip.
void WeaponKind::StartAttackClip(const WeaponTurn& turn, bool raiseAttack) const {
  auto& c = turn.C;
  if (c.BeforeNormalAttackDelayTimer.IsSet() || turn.TargetCount() == 0) return;
  c.IsNormalAttackSuccess = true;
  if (raiseAttack) turn.B.RaiseEvent(EventCharacterAttack{.CharacterEntityRef = turn.Hero});
  turn.AnimSpeed(FP::_1);
  ClipWindow::Start(turn.B, c.BeforeNormalAttackDelayTimer, ClipLength(kAttackClip));
}

// A 1.0 s clip with a threshold of 0.6 s strikes on the first tick with less than 0.6 s left, just
// after 0.4 s. The threshold test stays true until the clip ends, so IsNormalAttackEnd is what
// limits `strike` to one call.
bool WeaponKind::PlayActionPointStrike(fw::Frame& f, const std::function<void()>& strike,
                                       const std::function<void(const WeaponTurn&)>& beforeEnd) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  StartAttackClip(*turn, false);
  if (ClipWindow::Running(f, c.BeforeNormalAttackDelayTimer)) {
    if (ClipWindow::PastAction(f, c.BeforeNormalAttackDelayTimer, *this, kAttackClip) && !c.IsNormalAttackEnd) {
      c.IsNormalAttackEnd = true;
      strike();
      turn->AnimSpeed(FP::_0);
      if (turn->TargetCount() > 0) {
        turn->Haptic(HapticPulse::L);
        turn->RaiseAttackSuccess(turn->DirectionTo(turn->Target(0)));
      }
    }
    return false;
  }
  ClipWindow::Start(f, c.FinalDelayTimer, WeaponDelays::Seconds01());
  if (ClipWindow::Running(f, c.FinalDelayTimer)) return false;
  turn->AnimSpeed(FP::_1);
  if (beforeEnd) beforeEnd(*turn);
  return SetBattleEndState(f);
}

bool WeaponKind::PlayHeldAttack(fw::Frame& f, bool raiseAttack) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  StartAttackClip(*turn, raiseAttack);
  if (ClipWindow::Running(f, c.BeforeNormalAttackDelayTimer)) {
    // The pose holds at the strike until the hits are over.
    if (ClipWindow::PastAction(f, c.BeforeNormalAttackDelayTimer, *this, kAttackClip)) turn->AnimSpeed(FP::_0);
    return false;
  }
  // The flag is set only when PlayAttackAction reports the end, so hits that span many ticks
  // resume here and later calls deal nothing more.
  if (c.IsNormalAttackEnd) return true;
  if (!PlayAttackAction(f)) return false;
  c.IsNormalAttackEnd = true;
  turn->AnimSpeed(FP::_1);
  return true;
}

bool WeaponKind::PlayOneStrike(fw::Frame& f, bool endDelay) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  StartAttackClip(*turn, false);
  if (ClipWindow::Running(f, c.BeforeNormalAttackDelayTimer)) {
    // Only the hit events go out here; the damage waits until the clip is over. The steps need
    // separate flags, because setting IsNormalAttackEnd here would skip the damage.
    if (ClipWindow::PastAction(f, c.BeforeNormalAttackDelayTimer, *this, kAttackClip) && !c.IsBeforeNormalAttackEnd) {
      c.IsBeforeNormalAttackEnd = true;
      turn->AnimSpeed(FP::_0);
      for (int j = 0; j < turn->TargetCount(); ++j) {
        const EntityRef t = turn->Target(j);
        if (!WeaponTargets::IsMissing(f, t) && !WeaponTargets::IsDead(f, t)) turn->RaiseWeaponHit(t);
      }
    }
    return false;
  }
  // Without this flag the targets would be struck again on every tick of the end delay below.
  if (!c.IsNormalAttackEnd) {
    if (!PlayAttackAction(f)) return false;
    c.IsNormalAttackEnd = true;
    turn->AnimSpeed(FP::_1);
  }
  if (!endDelay) return true;
  ClipWindow::Start(f, c.EndBigAttackDelayTimer, WeaponDelays::Seconds01());
  return !ClipWindow::Running(f, c.EndBigAttackDelayTimer);
}

bool WeaponKind::StrikeAllTargets(fw::Frame& f, bool big) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  const int count = turn->TargetCount();
  if (count > 0) {
    // One direction serves every event of the strike, even when the target it points at is itself
    // skipped below as dead.
    const FPVector2 dir = turn->DirectionTo(turn->Target(c.CurrentAttackIdx));
    for (int j = c.CurrentAttackIdx; j < count; ++j) {
      const EntityRef t = turn->Target(j);
      if (WeaponTargets::IsMissing(f, t) || WeaponTargets::IsDead(f, t)) continue;
      const DamageInfo d = turn->Roll(false);
      turn->Damage(t, d, d.DamageValue, turn->Cm.MPlayerRef, false);
      c.HitCount += 1;
      turn->RaiseHitCount();
      turn->Haptic(HapticPulse::L);
      if (big) {
        turn->RaiseBigAttackSuccess(dir);
      } else {
        turn->RaiseAttackSuccess(dir);
      }
    }
  }
  c.NormalAttackTermDelayTimer.Reset();
  return SetBattleEndState(f);
}

// With five targets, indexes 0 to 2 are struck singly, each followed by a 0.1 s wait; after 0.2 s
// more, 3 and 4 are struck together, and a last 0.1 s ends the play. Two targets finish when the
// index reaches 2, with no big hit. `i` refers to the component's field, so the position survives
// between ticks.
bool WeaponKind::StrikeOneByOne(fw::Frame& f) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  int& i = c.CurrentAttackIdx;
  const int count = turn->TargetCount();
  auto finish = [&]() {
    c.NormalAttackTermDelayTimer.Reset();
    i = 0;
    return SetBattleEndState(f);
  };
  auto hit = [&](EntityRef t) {
    const DamageInfo d = turn->Roll(false);
    turn->RaiseWeaponHit(t);
    turn->Damage(t, d, d.DamageValue, turn->Cm.MPlayerRef, false);
  };
  if (count == 0 || i >= count) return finish();

  if (i < 3) {
    const EntityRef t = turn->Target(i);
    if (WeaponTargets::IsMissing(f, t)) {
      i += 1;
      return false;
    }
    if (!c.NormalAttackTermDelayTimer.IsSet()) {
      c.NormalAttackTermDelayTimer = FrameTimer::FromSeconds(f, WeaponDelays::Seconds01());
      if (WeaponTargets::IsDead(f, t)) {
        i += 1;
        // A set timer also means that the current target was already struck, so it must be cleared
        // here or the next target would lose its hit.
        c.NormalAttackTermDelayTimer.Reset();
        return false;
      }
      hit(t);
      const FPVector2 dir = turn->DirectionTo(t);
      turn->Haptic(HapticPulse::M);
      turn->RaiseAttackSuccess(dir);
    }
    if (ClipWindow::Running(f, c.NormalAttackTermDelayTimer)) return false;
    i += 1;
    c.NormalAttackTermDelayTimer.Reset();
    return false;
  }

  if (!c.IsBigAttackEnd) {
    ClipWindow::Start(f, c.BeforeBigAttackDelayTimer, WeaponDelays::Seconds02());
    if (ClipWindow::Running(f, c.BeforeBigAttackDelayTimer)) return false;
    // Every remaining target at once; the direction points at the first.
    const FPVector2 dir = turn->DirectionTo(turn->Target(i));
    for (int j = i; j < count; ++j) {
      const EntityRef t = turn->Target(j);
      if (WeaponTargets::IsMissing(f, t) || WeaponTargets::IsDead(f, t)) continue;
      hit(t);
      c.HitCount += 1;
      turn->RaiseHitCount();
      turn->Haptic(HapticPulse::L);
      turn->RaiseBigAttackSuccess(dir);
    }
    c.IsBigAttackEnd = true;
  }
  ClipWindow::Start(f, c.EndBigAttackDelayTimer, WeaponDelays::Seconds01());
  if (ClipWindow::Running(f, c.EndBigAttackDelayTimer)) return false;
  return finish();
}

bool WeaponKind::PlayClipSkill(fw::Frame& f, const std::function<void(const WeaponTurn&)>& atAction,
                               const std::function<void(const WeaponTurn&)>& afterEffect) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  ClipWindow::Start(f, c.BeforeNormalAttackDelayTimer, ClipLength(kSkillClip));
  if (ClipWindow::Running(f, c.BeforeNormalAttackDelayTimer)) {
    if (ClipWindow::PastAction(f, c.BeforeNormalAttackDelayTimer, *this, kSkillClip)) {
      if (atAction && !c.IsActionEnd) {
        c.IsActionEnd = true;
        atAction(*turn);
      }
      // The effect gets ticks only between the action point and the end of the clip, so it must
      // complete in that span: a threshold of 1.5 s leaves it the last 1.5 s.
      if (!c.IsSkillAttackEnd && PlaySkillAction(f)) {
        EventSystemContainer::UpdateAll_ActiveSkill(f, turn->Player);
        if (afterEffect) afterEffect(*turn);
        c.IsSkillAttackEnd = true;
      }
    }
    return false;
  }
  f.RaiseEvent(EventCharacterSkillEnd{.CharacterEntityRef = turn->Hero});
  return SetBattleEndState(f);
}

}  // namespace bc::sim
