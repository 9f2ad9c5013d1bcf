// The battle that the client plays headless, over the first twenty seeds
// of both sample modes: the scripted players must make a contest of it.

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "sim/assembly/battle_setup.h"
#include "sim/assembly/scripted_battle.h"

namespace bc::sim {
namespace {

const BattleContent kContent = BattleContent::Below(std::string(BC_SOURCE_DIR) + "/content");

struct SampleRun {
  std::int32_t Mode;
  std::int32_t Seed;
};

class ScriptedPlay : public ::testing::TestWithParam<SampleRun> {};

// The health a turn line prints for each hero, and whether a hero that
// was down is ever printed standing again.
void ExpectHealthStaysDownOnceFallen(const std::string& text) {
  static const std::regex kTurn(R"(^turn \d+ player \d reached \w+ health (\S+) (\S+) enemies \d+$)");
  static const std::regex kHealth(R"(^(down|\d+)$)");
  bool down[2] = {false, false};
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("turn ", 0) != 0) continue;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, kTurn)) << line;
    for (int slot = 0; slot < 2; ++slot) {
      const std::string health = m[slot + 1].str();
      EXPECT_TRUE(std::regex_match(health, kHealth)) << line;
      EXPECT_FALSE(down[slot] && health != "down") << "hero " << slot + 1 << " stood up again: " << line;
      down[slot] = down[slot] || health == "down";
    }
  }
}

TEST_P(ScriptedPlay, HeroesLevelUpAndChooseAbilities) {
  const SampleRun run = GetParam();
  const auto battle = BattleAssembly::Create(kContent);
  ScriptedBattleOptions options;
  options.Seed = run.Seed;
  options.ModeId = run.Mode;
  std::ostringstream out;
  const ScriptedBattleOutcome outcome = ScriptedBattle::Run(*battle, options, out);
  ASSERT_TRUE(outcome.Ended) << out.str();
  EXPECT_GE(outcome.LevelUps, 1) << out.str();
  EXPECT_GE(outcome.AbilityChoices, 1) << out.str();
  ExpectHealthStaysDownOnceFallen(out.str());
}

std::vector<SampleRun> FirstTwentySeedsOfBothModes() {
  std::vector<SampleRun> runs;
  for (std::int32_t mode = 1; mode <= 2; ++mode) {
    for (std::int32_t seed = 1; seed <= 20; ++seed) runs.push_back({mode, seed});
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(SampleModes, ScriptedPlay, ::testing::ValuesIn(FirstTwentySeedsOfBothModes()), [](const auto& info) {
  return "Mode" + std::to_string(info.param.Mode) + "Seed" + std::to_string(info.param.Seed);
});

}  // namespace
}  // namespace bc::sim
