/*
 * Manages strike areas through the owning enemy's Entities list. Place fills the list, Activate
 * plays the effects and then the strikes over repeated calls, and RemoveAll destroys what is left.
 * A finished activation is marked by pattern 3, which makes further Activate calls answer true at
 * once until ResetSpent clears it.
 */
#include "sim/enemies/kinds/enemy_areas.h"

#include <vector>

#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/areas/aoe_base.h"
#include "sim/areas/aoe_model.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/kind_phase.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/state/asset_getter.h"
#include "sim/state/events.h"

namespace bc::sim::kinds {
namespace {

constexpr std::int32_t kSpread = 10;
constexpr std::int32_t kSpent = 3;

// A fresh area entity: from the area's template when there is one, else a
// bare entity, so the area still exists and acts where it is placed.
EntityRef CreateArea(fw::Frame& f, std::int32_t areaId) {
  const auto* prototype = AssetGetter::GetAoeEntityPrototype(f, areaId);
  const EntityRef area = prototype != nullptr ? f.Create(*prototype) : f.Create();
  if (!f.Has<fw::Transform2D>(area)) f.Add(area, fw::Transform2D{});
  if (!f.Has<AOEModel>(area)) f.Add(area, AOEModel{});
  return area;
}

}  // namespace

void EnemyAreas::Place(fw::Frame& f, EntityRef enemy, std::int32_t areaId, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    const EntityRef area = CreateArea(f, areaId);
    f.Get<AOEModel>(area).SetDefaultSetting(f, area, enemy, areaId);
    // Keeps its default value when the target has no position; the first area is still created and
    // listed.
    FPVector2 at;
    if (i == 0) {
      const auto* target = KindFrame::PositionOf(f, f.Get<EnemyModel>(enemy).Target);
      if (target != nullptr) at = *target;
    } else {
      // These are map coordinates and not offsets from the target: a draw of 4 and -7 puts the
      // area at (4, -7) wherever the target stands.
      const std::int32_t x = f.RNG.NextInclusive(-kSpread, kSpread);
      const std::int32_t y = f.RNG.NextInclusive(-kSpread, kSpread);
      at = FPVector2(FP(x), FP(y));
    }
    if (auto* t = f.TryGet<fw::Transform2D>(area)) t->Teleport(f.Number, at);
    auto& m = f.Get<EnemyModel>(enemy);
    f.ResolveList(KindFrame::Ensure(f, m.Entities)).Add(area);
  }
}

bool EnemyAreas::Activate(fw::Frame& f, EntityRef enemy) {
  auto& m = f.Get<EnemyModel>(enemy);
  // A copy of the list, so the strike loop can remove entries from the real one while walking
  // this.
  const std::vector<EntityRef> areas = KindFrame::Entries(f, m.Entities);
  if (m.CurPatternIndex == FP(kSpent) || areas.empty()) {
    // Both timers are cleared on this way out too, so that the next activation starts with its
    // effect phase.
    m.Timer_ValueE.Reset();
    m.Timer_ValueF.Reset();
    return true;
  }
  const bool effects = KindPhase::Busy(f, m.Timer_ValueE, FP::_0_50, [&] {
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
      if (f.Has<AOEModel>(*it)) f.RaiseEvent(EventAoeActivateEffect{*it});
    }
  });
  if (effects) return false;
  const bool strikes = KindPhase::Busy(f, m.Timer_ValueF, FP::_0_50, [&] {
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
      const auto* area = f.TryGet<AOEModel>(*it);
      // An earlier area's OnActivate may have removed this one since the copy was taken.
      if (area == nullptr) continue;
      if (const auto* kind = GetAreaAsset(f, area->Id)) kind->OnActivate(f, *it);
      // Looked up again because OnActivate can change or destroy the area. One with no turns left
      // is destroyed and unlisted together, leaving no dead reference in Entities.
      const auto* after = f.TryGet<AOEModel>(*it);
      if (after != nullptr && after->Turn == FP::_0) {
        f.Destroy(*it);
        f.ResolveList(f.Get<EnemyModel>(enemy).Entities).Remove(*it);
      }
    }
  });
  if (strikes) return false;
  auto& model = f.Get<EnemyModel>(enemy);
  model.CurPatternIndex = FP(kSpent);
  model.Timer_ValueE.Reset();
  model.Timer_ValueF.Reset();
  return true;
}

bool EnemyAreas::ResetSpent(fw::Frame& f, EntityRef enemy) {
  auto& m = f.Get<EnemyModel>(enemy);
  // Other pattern values pass through untouched, so a pattern still in progress survives the turn
  // end.
  if (m.CurPatternIndex == FP(kSpent)) m.CurPatternIndex = FP::_0;
  return true;
}

void EnemyAreas::RemoveAll(fw::Frame& f, EntityRef enemy) {
  auto& m = f.Get<EnemyModel>(enemy);
  for (const EntityRef area : KindFrame::Entries(f, m.Entities)) f.Destroy(area);
  if (f.TryResolveList(m.Entities)) f.ResolveList(m.Entities).Clear();
}

}  // namespace bc::sim::kinds
