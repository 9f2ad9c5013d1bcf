/*
 * Checks the level-up arithmetic against a small experience table built by the tests that need
 * one. A level-up subtracts the current requirement from the experience, raises the level and
 * takes the next requirement from the table. The table is reached through a static data center, so
 * it has to be set before LevelUp runs.
 */
#include "sim/sections/levelup_experience.h"

#include <gtest/gtest.h>

#include "data/tables/game_data_center.h"
#include "data/tables/table_loader.h"
#include "tests/sim/heroes/battle_fixture.h"

namespace bc::sim::test {
namespace {

void UseExperienceTable(std::vector<std::int32_t> maxExps) {
  auto rows = std::make_shared<std::vector<data::CharacterExpTable>>();
  for (std::size_t i = 0; i < maxExps.size(); ++i) {
    data::CharacterExpTable row;
    row.Id = static_cast<std::int32_t>(i + 1);
    row.StringId = "EXP_" + std::to_string(i + 1);
    row.MaxExp = maxExps[i];
    rows->push_back(row);
  }
  auto center = std::make_shared<data::GameDataCenter>();
  center->CharacterExpTable = data::DataContainer<data::CharacterExpTable>(rows);
  data::TableLoader::SetGameDataCenter(center);
}

TEST(LevelUpExperienceTest, TakesTheNextRowsRequirementAndKeepsTheRest) {
  UseExperienceTable({20, 30, 45});
  BattleFixture fx;
  auto& g = fx.G();
  g.Level = FP::_1;
  g.MaxExp = FP(20);
  // 55 - 20 leaves 35, which still covers the new requirement of 30, so the second call leaves 5.
  g.CurExp = FP(55);
  LevelUpExperience::LevelUp(fx.F());
  EXPECT_EQ(g.Level, FP(2));
  EXPECT_EQ(g.CurExp, FP(35));
  EXPECT_EQ(g.MaxExp, FP(30));  // the row at position 1 is level 2's
  LevelUpExperience::LevelUp(fx.F());
  EXPECT_EQ(g.CurExp, FP(5));
  EXPECT_EQ(g.MaxExp, FP(45));
  EXPECT_TRUE(fx.Logs().empty());
}

TEST(LevelUpExperienceTest, PastTheLastRowTheLastRequirementStaysAndIsLoggedOnce) {
  UseExperienceTable({20, 30});
  BattleFixture fx;
  auto& g = fx.G();
  // The next level would need a row at position 2, but the table ends at position 1. The
  // requirement of 30 therefore stays and is taken twice: 100 - 30 - 30 = 40.
  g.Level = FP(2);
  g.MaxExp = FP(30);
  g.CurExp = FP(100);
  LevelUpExperience::LevelUp(fx.F());
  LevelUpExperience::LevelUp(fx.F());
  EXPECT_EQ(g.Level, FP(4));
  EXPECT_EQ(g.MaxExp, FP(30));
  EXPECT_EQ(g.CurExp, FP(40));
  EXPECT_EQ(fx.Logs().size(), 1u);
}

// A requirement of 0 (an empty table, or a row of 0) would level up and offer
// abilities for ever, so the turn could never end.
TEST(LevelUpExperienceTest, ARequirementOfZeroOrLessNeverLevels) {
  BattleFixture fx;
  auto& g = fx.G();
  struct Case {
    FP maxExp, curExp;
    bool levels;
  };
  // The last two cases fix the boundary: 19 of 20 is not enough, exactly 20 is.
  for (const Case c : {Case{FP::_0, FP::_0, false}, Case{FP::_0, FP(50), false}, Case{FP(-5), FP(50), false},
                       Case{FP(20), FP(19), false}, Case{FP(20), FP(20), true}}) {
    g.MaxExp = c.maxExp;
    g.CurExp = c.curExp;
    EXPECT_EQ(LevelUpExperience::HasLevelUp(fx.F()), c.levels) << c.maxExp.AsInt() << " " << c.curExp.AsInt();
  }
}

}  // namespace
}  // namespace bc::sim::test
