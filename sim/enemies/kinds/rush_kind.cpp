/*
 * Drives an enemy that charges by turns, shows its aim and then rushes in a straight line.
 * CurPatternIndex carries the skill along: 0 while counting, 1 during the two aiming phases of the
 * start-turn section, 2 while the rush waits or runs after the control section. The direction and
 * run length are kept in the enemy model between calls, and the end of the run clears the phase
 * state so that counting can start again.
 */
#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/enemies/kinds/kind_charges.h"
#include "sim/enemies/kinds/kind_phase.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

using kinds::EnemyValues;
using kinds::KindPhase;

constexpr std::int32_t kRushHitEffect = 8;
constexpr std::int32_t kAimEffect = 9;
constexpr std::int32_t kRushEffect = 10;
const FP kRushDelay = FP::FromRaw(6554);  // 0.1 s

// A kind without the curve gets 0, which makes each step of the run zero long.
FP Evaluate(const EnemyBase& kind, FP u) {
  const auto it = kind.AnimationCurveDict.find(E_000014::kRushCurve);
  return it == kind.AnimationCurveDict.end() ? FP::_0 : it->second.Evaluate(u);
}

// Sets up the run: its length is the free way to the first wall within
// ValueC, less the enemy's own radius.
void StartRun(fw::Frame& f, EntityRef enemy, EnemyModel& m, const EnemyValues& values) {
  f.RaiseEvent(EventEnemySkillRangeOff{enemy});
  f.RaiseEvent(EventPlayEffect{kRushEffect});
  f.RaiseEvent(EventEnemyCasting{enemy, false});
  f.RaiseEvent(EventEnemyAttack{enemy});
  const FP reach = values.Fp(EnemyValues::C);
  // The full reach stands when the ray meets no wall.
  FP distance = reach;
  if (const auto* at = kinds::KindFrame::PositionOf(f, enemy)) {
    const auto wall = fw::Physics2D::Raycast(f, *at, m.TargetDirection, reach, Tools::GetMask(MaskType::Wall));
    if (wall) distance = wall->Distance;
  }
  m.SkillCurMoveLength = FP::_0;
  // Taking off the radius stops the body's edge, not its centre, at the wall: a wall 5 away and a
  // radius of 0.5 give a run of 4.5. A result of 0 or less skips the movement, and the skill ends
  // in the same call.
  m.SkillTotalMoveLength = distance - m.OriginHitColliderRange;
}

}  // namespace

void E_000014::ContactAttack(fw::Frame& f, EntityRef enemy) const {
  const auto& m = f.Get<EnemyModel>(enemy);
  f.RaiseEvent(EventEnemyAttackEffect{m.Id, m.Target});
  StandardBody::ContactAttack(f, enemy);
  // Index 2 lasts from the end of the aiming until the run is resolved, so the extra effect
  // belongs to touches in that time.
  if (f.Get<EnemyModel>(enemy).CurPatternIndex == FP::_2) f.RaiseEvent(EventPlayEffect{kRushHitEffect});
}

bool E_000014::UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const { return kinds::KindCharges::Charge(f, enemy); }

bool E_000014::Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const {
  auto& m = f.Get<EnemyModel>(enemy);
  // True means done, so an enemy that is not charged does not hold the section.
  if (m.CurPatternIndex != FP::_1) return true;
  const auto times = kinds::EnemyTimes::Of(m.Id);
  return KindPhase::Telegraph(
      f, m, times.A,
      [&] {
        f.RaiseEvent(EventEnemyCasting{enemy, true});
        f.RaiseEvent(EventMoveCameraToEntity{enemy});
        const auto* at = kinds::KindFrame::PositionOf(f, enemy);
        const auto* target = kinds::KindFrame::PositionOf(f, m.Target);
        const FPVector2 d = at != nullptr && target != nullptr ? (*target - *at).Normalized() : FPVector2::Zero();
        f.RaiseEvent(EventEnemySetTargetDirection{enemy, d});
        // The direction is fixed when the aiming starts, so a target that moves later is not
        // followed. If either position is missing it is zero, and the run then counts its length
        // without moving the enemy.
        m.TargetDirection = d;
      },
      times.B,
      [&] {
        f.RaiseEvent(EventEnemySkillRangeOn{enemy});
        f.RaiseEvent(EventPlayEffect{kAimEffect});
      });
}

void E_000014::Skill_AfterControlSection(fw::Frame& f, EntityRef enemy) const {
  auto& m = f.Get<EnemyModel>(enemy);
  if (m.CurPatternIndex != FP::_2) return;
  // The timer stays set once it has run out, so the delay passes once per rush.
  if (KindPhase::Busy(f, m.Timer_ValueC, kRushDelay)) return;
  const auto values = EnemyValues::Of(m.Id);
  const FP speed = values.Fp(EnemyValues::D);
  // The unset timer marks the first step of the run; setting it here keeps the wall check and the
  // start events from repeating on later calls.
  if (!m.Timer_ValueD.IsSet()) {
    StartRun(f, enemy, m, values);
    m.Timer_ValueD = FrameTimer::FromSeconds(f, m.SkillTotalMoveLength / speed);
  }
  if (m.SkillCurMoveLength < m.SkillTotalMoveLength) {
    // The share of the planned time that has passed: a run of 4.5 at speed 9 is planned for 0.5 s,
    // so after 0.25 s the curve is read at 0.5. The time only picks the point on the curve; the
    // length covered ends the run.
    const FP u = m.Timer_ValueD.ElapsedTime(f) / (m.SkillTotalMoveLength / speed);
    FP step = f.DeltaTime * (speed * Evaluate(*this, u));
    // Cuts the last step to what is left, so the run ends exactly on its length: at 4.4 of 4.5 a
    // step of 0.3 becomes 0.1.
    if (m.SkillCurMoveLength + step > m.SkillTotalMoveLength) step = m.SkillTotalMoveLength - m.SkillCurMoveLength;
    if (auto* t = f.TryGet<fw::Transform2D>(enemy)) t->Position += m.TargetDirection * step;
    m.SkillCurMoveLength += step;
  }
  if (m.SkillCurMoveLength < m.SkillTotalMoveLength) return;
  f.RaiseEvent(EventEnemyAttackEnd{enemy});
  KindPhase::Resolved(m);
}

}  // namespace bc::sim
