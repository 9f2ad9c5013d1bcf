#pragma once

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/areas/aoe_model.h"

namespace bc::sim {

// The stateless behaviour of one area kind; the asset's class name is the
// StringId of the kind's AoeTable row. Each hook gets the area entity and
// does nothing unless a kind overrides it. Declared in slot order.
class AOEBase : public fw::AssetObject {
 public:
  virtual void OnAdded(fw::Frame&, EntityRef) const {}
  virtual void OnActivate(fw::Frame&, EntityRef) const {}
  virtual void UpdateTurnEnd(fw::Frame&, EntityRef) const {}
  virtual void UpdateTurnStart(fw::Frame&, EntityRef) const {}
  virtual void OnRemoved(fw::Frame&, EntityRef) const {}
};

// The area asset of an AoeTable id, or nullptr.
const AOEBase* GetAreaAsset(const fw::Frame& f, std::int32_t id);

// The skill hub's walks over every area, in component order, passing over
// areas whose asset is not found.
struct AreaOps {
  static void UpdateAllTurnStart(fw::Frame& f);
  static void UpdateAllTurnEnd(fw::Frame& f);
};

}  // namespace bc::sim
