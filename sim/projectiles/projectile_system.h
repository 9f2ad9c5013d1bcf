#pragma once

#include <string_view>

#include "platform/sim_framework/ecs/system.h"
#include "platform/sim_framework/physics2d/physics_signals2d.h"

namespace bc::sim {

// Runs every projectile's kind each tick, and turns the trigger contacts of
// projectiles into hits and wall bounces.
class ProjectileSystem : public fw::SystemBase, public fw::ISignalOnTriggerEnter2D {
 public:
  std::string_view Name() const override { return "ProjectileSystem"; }
  void Update(fw::Frame& f) override;
  void OnTriggerEnter2D(fw::Frame& f, const fw::TriggerInfo2D& trigger) override;
};

}  // namespace bc::sim
