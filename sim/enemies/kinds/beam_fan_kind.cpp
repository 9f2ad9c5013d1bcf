/*
 * Warns of a fan of box-shaped beams during the start-turn section and fires it after the control
 * section. The warning runs in pattern 1 and stores the target's place in TargetDirection; the
 * firing runs in pattern 2 and aims at that stored place, so a target that moves in between can
 * leave the beams. The model's timers pace both stages, so the hooks are called repeatedly until
 * their phases are over.
 */
#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/enemies/kinds/kind_charges.h"
#include "sim/enemies/kinds/kind_phase.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

using kinds::EnemyValues;
using kinds::KindPhase;

constexpr std::int32_t kAimEffect = 7;
const FP kBeamDelay = FP::FromRaw(26214);  // 0.4 s

// Beam u of the fan turns by 0, -D, +D, -2D, +2D, ... degrees.
FP OffsetDegrees(std::int32_t u, FP spread) {
  // Pairs odd and even beams on the same step: u = 0, 1, 2, 3, 4 gives k = 0, 1, 1, 2, 2, so a
  // spread of 15 turns the beams by 0, -15, +15, -30, +30.
  const std::int32_t k = (u + u % 2) / 2;
  const FP offset = FP(k) * spread;
  return u % 2 == 1 ? -offset : offset;
}

// Every living hero in the beams takes ValueB times the total attack.
void FireBeams(fw::Frame& f, EntityRef enemy) {
  const auto& m = f.Get<EnemyModel>(enemy);
  const auto* at = kinds::KindFrame::PositionOf(f, enemy);
  if (at == nullptr) return;
  const FPVector2 pos = *at;
  const FPVector2 aimed = m.TargetDirection;  // the target's place, stored when aiming
  const auto values = EnemyValues::Of(m.Id);
  const FP damage = values.Fp(EnemyValues::B) * kinds::KindFrame::TotalAttack(f, m);
  const FP length = values.Fp(EnemyValues::E);
  const FPVector2 extents(values.Fp(EnemyValues::F), length);
  // The box is long on its local Y axis, hence the 90 degrees taken off below. Measuring from
  // target to enemy adds a half turn, which a box centred on its own middle does not show: a
  // target straight to the right gives 180 - 90 = 90 degrees, laying the box along X.
  const FPVector2 back = pos - aimed;
  const FP backDegrees = fw::FPMath::Atan2(back.Y, back.X) * FP::Rad2Deg;
  const FP halfLength = FP::FromRaw(length.Raw() / 2);
  for (std::int32_t u = 0; u < values.Int(EnemyValues::C); ++u) {
    const FP offset = OffsetDegrees(u, values.Fp(EnemyValues::D));
    const FPVector2 v = FPVector2::Rotate(aimed - pos, offset * FP::Deg2Rad);
    const FPVector2 centre = pos + v.Normalized() * halfLength;
    const FP rotation = (backDegrees + offset - FP(90)) * FP::Deg2Rad;
    // The beams query separately and no list of struck heroes is kept, so a hero under two beams
    // is damaged by both unless the first leaves it in the Death state.
    for (const auto& hit : fw::Physics2D::OverlapBox(f, centre, extents, rotation, Tools::GetMask(MaskType::Character))) {
      auto* hero = f.TryGet<CharacterModel>(hit.Entity);
      if (hero == nullptr || hero->MCharacterState == ECharacterState::Death) continue;
      CharacterModelOps::TakeDamage(f, *hero, damage, hit.Entity, enemy, false);
    }
  }
}

}  // namespace

bool E_000013::UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef enemy) const { return kinds::KindCharges::Charge(f, enemy); }

bool E_000013::Skill_EnemyStartTurn(fw::Frame& f, EntityRef enemy) const {
  auto& m = f.Get<EnemyModel>(enemy);
  if (m.CurPatternIndex != FP::_1) return true;
  const auto times = kinds::EnemyTimes::Of(m.Id);
  return KindPhase::Telegraph(
      f, m, times.A,
      [&] {
        f.RaiseEvent(EventEnemyCasting{enemy, true});
        f.RaiseEvent(EventMoveCameraToEntity{enemy});
      },
      times.B,
      [&] {
        // A target without a position leaves the earlier TargetDirection in place.
        if (const auto* target = kinds::KindFrame::PositionOf(f, m.Target)) m.TargetDirection = *target;
        f.RaiseEvent(EventEnemySkillRangeOn{enemy});
        f.RaiseEvent(EventPlayEffect{kAimEffect});
      });
}

void E_000013::Skill_AfterControlSection(fw::Frame& f, EntityRef enemy) const {
  auto& m = f.Get<EnemyModel>(enemy);
  if (m.CurPatternIndex != FP::_2) return;
  // While this delay is busy the second timer is not touched, so the firing phase cannot begin
  // early.
  if (KindPhase::Busy(f, m.Timer_ValueC, kBeamDelay)) return;
  const bool firing = KindPhase::Busy(f, m.Timer_ValueD, FP::_1, [&] {
    f.RaiseEvent(EventEnemyCasting{enemy, false});
    f.RaiseEvent(EventEnemyAttack{enemy});
    f.RaiseEvent(EventEnemyAttackEnd{enemy});
    f.RaiseEvent(EventEnemySkillRangeOff{enemy});
    FireBeams(f, enemy);
  });
  if (!firing) KindPhase::Resolved(m);
}

}  // namespace bc::sim
