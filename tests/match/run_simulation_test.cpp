#include "match/run_simulation.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/tables/table_loader.h"
#include "platform/core/statics.h"
#include "sim/assembly/game_battle_rules.h"
#include "sim/state/battle_rules.h"

namespace bc::match {
namespace {

bool BattleRulesInstalled() { return dynamic_cast<sim::GameBattleRules*>(&sim::BattleRules::Current()) != nullptr; }

// The assembly is made once per process; what a statics reset takes away
// must come back, or a later battle runs on default rules and no tables.
TEST(RunSimulation, PutsItsRulesAndTablesBackAfterAStaticsReset) {
  const auto first = RunSimulation::Get();
  core::ResetAllStatics();
  ASSERT_FALSE(BattleRulesInstalled());
  EXPECT_EQ(RunSimulation::Get().get(), first.get());
  EXPECT_TRUE(BattleRulesInstalled());
  EXPECT_NE(data::TableLoader::GameDataCenter(), nullptr);
}

TEST(RunSimulation, KeepsTablesACallerLoaded) {
  RunSimulation::Get();
  core::ResetAllStatics();
  auto callers = std::make_shared<data::GameDataCenter>();
  data::TableLoader::SetGameDataCenter(callers);
  RunSimulation::Get();
  EXPECT_EQ(data::TableLoader::GameDataCenter().get(), callers.get());
}

}  // namespace
}  // namespace bc::match
