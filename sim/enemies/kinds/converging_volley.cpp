/*
 * Launches a group of projectiles from random points around the target towards the place it held
 * when the volley began. Fire records the spawned projectiles in the caller's list, and PathsOff
 * later uses that list to switch their displayed paths off.
 */
#include "sim/enemies/kinds/converging_volley.h"

#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/enemy_shot.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/state/events.h"

namespace bc::sim::kinds {
namespace {

constexpr std::int32_t kVolleyEffect = 1;

FP DrawSign(fw::Frame& f) { return f.RNG.NextInclusive(0, 1) == 0 ? FP::Minus_1 : FP::_1; }

}  // namespace

void ConvergingVolley::Fire(fw::Frame& f, EntityRef enemy, List<EntityRef>& owned) const {
  const EntityRef target = f.Get<EnemyModel>(enemy).Target;
  const auto* at = KindFrame::PositionOf(f, target);
  if (at == nullptr) return;
  const FPVector2 targetPos = *at;
  const FP ta = KindFrame::TotalAttack(f, f.Get<EnemyModel>(enemy));
  for (std::int32_t i = 0; i < Count; ++i) {
    // The four draws sit in separate statements because C++ does not fix the order in which
    // function arguments are evaluated, and a changed order would give different offsets from the
    // same random state.
    const FP sx = DrawSign(f);
    const FP sy = DrawSign(f);
    const FP rx = f.RNG.NextInclusive(MinOffset, MaxOffset);
    const FP ry = f.RNG.NextInclusive(MinOffset, MaxOffset);
    const FPVector2 offset(rx * sx, ry * sy);
    EnemyShotOrder order{.RowId = RowId,
                         .Attacker = enemy,
                         .Departure = targetPos + offset,
                         .Destination = targetPos,
                         .Target = target,
                         .IsSpawnEffect = true,
                         .Damage = FP::_0};
    // With a total attack of 100, a row damage of 0.5 and a multiplier of 2, the shot carries 100.
    const EntityRef shot = EnemyShot::Fire(f, order, [&](FP rowDamage) { return (ta * rowDamage) * DamageMultiplier; });
    // A shot that could not be spawned is neither listed nor announced, though its random draws
    // are already used up.
    if (shot.IsNone()) continue;
    f.ResolveList(KindFrame::Ensure(f, owned)).Add(shot);
    // The path points from departure back to target: an offset of (-3, 2) gives the direction of
    // (3, -2).
    f.RaiseEvent(EventProjectileSelfPath{shot, -offset.Normalized()});
    f.RaiseEvent(EventProjectileSpawnEffect{order.Departure});
    if (PlayEffect) f.RaiseEvent(EventPlayEffect{kVolleyEffect});
  }
}

void ConvergingVolley::PathsOff(fw::Frame& f, List<EntityRef>& owned) {
  // The events need the listed references, so the list is cleared afterwards.
  for (const EntityRef shot : KindFrame::Entries(f, owned)) f.RaiseEvent(EventProjectileSelfPathOff{shot});
  if (f.TryResolveList(owned)) f.ResolveList(owned).Clear();
}

}  // namespace bc::sim::kinds
