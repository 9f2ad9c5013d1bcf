#pragma once

#include <string_view>

#include "platform/sim_framework/ecs/system.h"
#include "sim/state/battle_systems.h"

namespace bc::sim {

// Runs the current section: at the first tick it makes the section entity
// and enters the game start; every tick it raises the update signal of the
// section named by TurnSection (nothing for None).
class TurnSystem final : public fw::SystemBase {
 public:
  std::string_view Name() const override { return "TurnSystem"; }
  void OnInit(fw::Frame& f) override;
  void Update(fw::Frame& f) override;
};

// Puts TurnSystem and the section systems built so far into their places of
// the tick order; the places of other sections are left as they are.
void AddTurnSectionSystems(BattleSystems& systems);

}  // namespace bc::sim
