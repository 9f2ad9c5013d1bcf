#pragma once

#include "platform/sim_framework/ecs/system.h"

namespace bc::sim {

// Every tick: the fallen current hero's death timer.
class CharacterControlSystem : public fw::SystemBase {
 public:
  std::string_view Name() const override { return "CharacterControlSystem"; }
  void Update(fw::Frame& f) override;
};

// Every tick: the map's hook, which keeps nothing in step today.
class MapControlSystem : public fw::SystemBase {
 public:
  std::string_view Name() const override { return "MapControlSystem"; }
  void Update(fw::Frame& f) override;
};

}  // namespace bc::sim
