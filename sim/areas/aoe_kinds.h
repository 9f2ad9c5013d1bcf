#pragma once

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/areas/aoe_base.h"

namespace bc::sim {

// AOE_000001: heals the heroes inside (radius Scale) at each turn start and,
// with ValueD above 0, gives the enemies inside a one-turn status.
class AOE_000001 : public AOEBase {
 public:
  void UpdateTurnEnd(fw::Frame& f, EntityRef e) const override;
  void UpdateTurnStart(fw::Frame& f, EntityRef e) const override;
};

// AOE_000002: gives the heroes inside a one-turn status at each turn start.
class AOE_000002 : public AOEBase {
 public:
  void UpdateTurnEnd(fw::Frame& f, EntityRef e) const override;
  void UpdateTurnStart(fw::Frame& f, EntityRef e) const override;
};

// AOE_000003: heals the heroes inside at each turn start.
class AOE_000003 : public AOEBase {
 public:
  void UpdateTurnEnd(fw::Frame& f, EntityRef e) const override;
  void UpdateTurnStart(fw::Frame& f, EntityRef e) const override;
};

// AOE_000004: behaves as AOE_000002.
class AOE_000004 : public AOE_000002 {};

// AOE_000005: an enemy's strike field; damages the heroes inside each time
// its enemy activates it, and counts its turns only then.
class AOE_000005 : public AOEBase {
 public:
  void OnAdded(fw::Frame& f, EntityRef e) const override;
  void OnActivate(fw::Frame& f, EntityRef e) const override;
};

// Registers the five kinds under their class names.
void RegisterAreaAssetTypes(fw::AssetStore& store);

}  // namespace bc::sim
