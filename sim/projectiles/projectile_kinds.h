#pragma once

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/projectiles/projectile_base.h"

namespace bc::sim {

// PT_000001: a shot that lies still until the next move or time-out
// section starts, then flies straight on every tick until its life is
// spent.
class PT_000001 : public ProjectileBase {
 public:
  void OnUpdate(fw::Frame& f, EntityRef e) const override;
  void UpdateMoveSectionInit(fw::Frame& f, EntityRef e) const override;
  void UpdateTimeOutSectionInit(fw::Frame& f, EntityRef e) const override;
};

// PT_000002: homes in on its target during move sections.
class PT_000002 : public ProjectileBase {
 public:
  void OnUpdate(fw::Frame& f, EntityRef e) const override;
};

// PT_000003: a ground hazard that strikes the heroes over it once per
// cool-down of move-section time.
class PT_000003 : public ProjectileBase {
 public:
  void OnUpdate(fw::Frame& f, EntityRef e) const override;
};

// PT_000004: flies straight from its first tick until its life is spent.
class PT_000004 : public ProjectileBase {
 public:
  void OnUpdate(fw::Frame& f, EntityRef e) const override;
};

// PT_000005: behaves as PT_000001.
class PT_000005 : public PT_000001 {};

// PT_000006: lies where it was made, with no end of its own.
class PT_000006 : public ProjectileBase {};

// PT_000007: a meteor that falls to its destination and bursts there,
// striking every enemy in its splash.
class PT_000007 : public ProjectileBase {
 public:
  void OnUpdate(fw::Frame& f, EntityRef e) const override;
};

// PT_000008: PT_000001 that plays its launch effect at each section start.
class PT_000008 : public PT_000001 {
 public:
  void UpdateMoveSectionInit(fw::Frame& f, EntityRef e) const override;
  void UpdateTimeOutSectionInit(fw::Frame& f, EntityRef e) const override;
};

// PT_000009: behaves as PT_000006.
class PT_000009 : public PT_000006 {};

// Registers the nine kinds under their class names.
void RegisterProjectileAssetTypes(fw::AssetStore& store);

}  // namespace bc::sim
