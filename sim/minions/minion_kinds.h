#pragma once

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/minions/minion_base.h"

namespace bc::sim {

// MN_000001, the frog: filled from its row, wanders to a random point in
// each move section and dies at the end of its last one.
class MN_000001 : public MinionBase {
 public:
  bool OnCreate(fw::Frame& f, EntityRef e) const override;
  bool OnDied(fw::Frame&, EntityRef) const override { return true; }
  bool OnInit_MoveSection(fw::Frame& f, EntityRef e) const override;
  bool OnUpdate_MoveSection(fw::Frame& f, EntityRef e) const override;
  bool OnEnd_MoveSection(fw::Frame& f, EntityRef e) const override;
};

// MN_000002, the bomb frog: a frog that blasts the enemies around it when
// it is removed.
class MN_000002 : public MN_000001 {
 public:
  bool OnDied(fw::Frame& f, EntityRef e) const override;
};

// Registers both kinds under their class names.
void RegisterMinionAssetTypes(fw::AssetStore& store);

}  // namespace bc::sim
