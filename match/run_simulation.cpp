#include "match/run_simulation.h"

#include <utility>

#include "data/tables/table_loader.h"
#include "platform/core/statics.h"
#include "platform/engine/resources.h"
#include "sim/assembly/battle_setup.h"

namespace bc::match {
namespace {

std::shared_ptr<const fw::Simulation>& Replacement() {
  static std::shared_ptr<const fw::Simulation> replacement;
  return replacement;
}

// The assembly outlives a statics reset (it is costly to make), but the
// rules it installed and the tables it loaded do not: they are put back at
// the next use.
bool& SetUpAgain() {
  static bool again = false;
  return again;
}

const core::StaticReset kReset{"match.RunSimulation", [] { SetUpAgain() = true; }};

sim::BattleContent Content() { return sim::BattleContent::Below(engine::Resources::Root()); }

const std::shared_ptr<const sim::BattleAssembly>& Battle() {
  // Tables a caller loaded before the first use stay in place: the
  // assembly loads the content's own to build, then hands the caller's back.
  static const std::shared_ptr<const sim::BattleAssembly> battle = [] {
    const auto callers = data::TableLoader::GameDataCenter();
    std::shared_ptr<const sim::BattleAssembly> made = sim::BattleAssembly::Create(Content());
    if (callers) data::TableLoader::SetGameDataCenter(callers);
    return made;
  }();
  if (SetUpAgain()) {
    SetUpAgain() = false;
    sim::BattleSetup::InstallRules();
    if (!data::TableLoader::GameDataCenter()) sim::BattleSetup::LoadTables(Content().Tables);
  }
  return battle;
}

}  // namespace

std::shared_ptr<const fw::Simulation> RunSimulation::Get() {
  if (Replacement()) return Replacement();
  // The assembly owns the schema and assets its simulation refers to, so the
  // handed-out pointer shares the assembly's lifetime.
  const auto& battle = Battle();
  return std::shared_ptr<const fw::Simulation>(battle, &battle->Simulation());
}

void RunSimulation::Use(std::shared_ptr<const fw::Simulation> simulation) { Replacement() = std::move(simulation); }

}  // namespace bc::match
