#pragma once

#include <cstdint>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The stateless behaviour of one projectile kind; the asset's class name is
// the StringId of the kind's ProjectileTable row. Each hook gets the
// projectile entity and does nothing unless a kind overrides it. Declared
// in slot order.
class ProjectileBase : public fw::AssetObject {
 public:
  virtual void OnInit(fw::Frame&, EntityRef) const {}
  virtual void OnUpdate(fw::Frame&, EntityRef) const {}
  virtual void OnRemoved(fw::Frame&, EntityRef) const {}
  virtual void UpdateMoveSectionInit(fw::Frame&, EntityRef) const {}
  virtual void UpdateEveryTurnEnd(fw::Frame&, EntityRef) const {}
  virtual void UpdateTimeOutSectionInit(fw::Frame&, EntityRef) const {}
};

// The kind asset of a ProjectileTable id, or nullptr.
const ProjectileBase* GetProjectileAsset(const fw::Frame& f, std::int32_t idx);

// What the turn sections, the skill hub and the heroes ask of one
// projectile entity; anything without a ProjectileComp is passed over.
struct ProjectileHooks {
  static void UpdateMoveSectionInit(fw::Frame& f, EntityRef projectile);
  static void UpdateTimeOutSectionInit(fw::Frame& f, EntityRef projectile);
  // The hero's near-things check: every projectile on the breakable layer
  // within `radius` of `centre` is marked close to the hero.
  static void MarkCloseToCharacter(fw::Frame& f, FPVector2 centre, FP radius);
};

}  // namespace bc::sim
