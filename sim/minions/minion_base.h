#pragma once

#include <cstdint>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The stateless behaviour of one minion kind; the asset's class name is
// the StringId of the kind's MinionTable row. Each operation gets the
// minion entity; every default does nothing and answers true. Declared in
// slot order.
class MinionBase : public fw::AssetObject {
 public:
  virtual bool OnCreate(fw::Frame&, EntityRef) const { return true; }
  virtual bool OnRemoved(fw::Frame&, EntityRef) const { return true; }
  virtual bool OnDied(fw::Frame&, EntityRef) const { return true; }
  virtual bool OnInit_MoveSection(fw::Frame&, EntityRef) const { return true; }
  virtual bool OnUpdate_MoveSection(fw::Frame&, EntityRef) const { return true; }
  virtual bool OnEnd_MoveSection(fw::Frame&, EntityRef) const { return true; }
  virtual bool OnInit_BattleSection(fw::Frame&, EntityRef) const { return true; }
  virtual bool OnUpdate_BattleSection(fw::Frame&, EntityRef) const { return true; }
};

// The kind asset of a MinionTable id, or nullptr.
const MinionBase* GetMinionAsset(const fw::Frame& f, std::int32_t id);

}  // namespace bc::sim
