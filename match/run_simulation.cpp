#include "match/run_simulation.h"

#include <utility>

#include "platform/engine/resources.h"
#include "sim/assembly/battle_setup.h"

namespace bc::match {
namespace {

std::shared_ptr<const fw::Simulation>& Replacement() {
  static std::shared_ptr<const fw::Simulation> replacement;
  return replacement;
}

}  // namespace

std::shared_ptr<const fw::Simulation> RunSimulation::Get() {
  if (Replacement()) return Replacement();
  // The assembly owns the schema and assets its simulation refers to, so the
  // handed-out pointer shares the assembly's lifetime.
  static const std::shared_ptr<const sim::BattleAssembly> battle =
      sim::BattleAssembly::Create(sim::BattleContent::Below(engine::Resources::Root()));
  return std::shared_ptr<const fw::Simulation>(battle, &battle->Simulation());
}

void RunSimulation::Use(std::shared_ptr<const fw::Simulation> simulation) { Replacement() = std::move(simulation); }

}  // namespace bc::match
