// The battle that the client plays headless, over the first twenty seeds
// of both sample modes: the scripted players must make a contest of it.
// The sample tables are tuned to these targets: heroes level up and choose
// abilities in every run, the field never holds a crowd (fewer than 60
// living enemies at every turn line), and among the forty runs at least one
// battle is won through the last boss and at least one is lost.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sim/assembly/battle_setup.h"
#include "sim/assembly/scripted_battle.h"

namespace bc::sim {
namespace {

const BattleContent kContent = BattleContent::Below(std::string(BC_SOURCE_DIR) + "/content");

constexpr std::int32_t kLastWave = 30;
constexpr std::int32_t kCrowd = 60;

struct SampleRun {
  std::int32_t Mode;
  std::int32_t Seed;
};

struct PlayedRun {
  ScriptedBattleOutcome Outcome;
  std::string Text;
};

// Each run is played once per test program; the outcome checks reuse the
// runs the per-run tests of the same shard already played.
const PlayedRun& Played(const SampleRun& run) {
  static std::map<std::pair<std::int32_t, std::int32_t>, PlayedRun> played;
  const auto key = std::make_pair(run.Mode, run.Seed);
  if (const auto it = played.find(key); it != played.end()) return it->second;
  const auto battle = BattleAssembly::Create(kContent);
  ScriptedBattleOptions options;
  options.Seed = run.Seed;
  options.ModeId = run.Mode;
  std::ostringstream out;
  PlayedRun p;
  p.Outcome = ScriptedBattle::Run(*battle, options, out);
  p.Text = out.str();
  return played.emplace(key, std::move(p)).first->second;
}

// A player whose hero falls is raised a loss and, if the partner wins the
// battle, a win later; the battle's result is each player's last one.
bool AllResultsAre(const ScriptedBattleOutcome& outcome, const std::string& result) {
  std::map<std::string, std::string> last;
  for (const std::string& r : outcome.Results) {
    const auto space = r.find(' ');
    last[r.substr(0, space)] = space == std::string::npos ? "" : r.substr(space + 1);
  }
  if (last.empty()) return false;
  for (const auto& [player, r] : last) {
    if (r != result) return false;
  }
  return true;
}

std::vector<SampleRun> FirstTwentySeedsOfBothModes() {
  std::vector<SampleRun> runs;
  for (std::int32_t mode = 1; mode <= 2; ++mode) {
    for (std::int32_t seed = 1; seed <= 20; ++seed) runs.push_back({mode, seed});
  }
  return runs;
}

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

TEST_P(ScriptedPlay, HeroesLevelUpChooseAbilitiesAndNeverFaceACrowd) {
  const PlayedRun& p = Played(GetParam());
  ASSERT_TRUE(p.Outcome.Ended) << p.Text;
  EXPECT_TRUE(AllResultsAre(p.Outcome, "Win") || AllResultsAre(p.Outcome, "Lose")) << p.Text;
  EXPECT_GE(p.Outcome.LevelUps, 1) << p.Text;
  EXPECT_GE(p.Outcome.AbilityChoices, 1) << p.Text;
  EXPECT_LT(p.Outcome.MaxLivingEnemies, kCrowd) << p.Text;
  ExpectHealthStaysDownOnceFallen(p.Text);
}

// A contest has both outcomes among the forty runs. The test names one run
// of each (the per-run tests above play them all) so that it plays two
// battles instead of searching the seeds in one shard.
TEST(ScriptedPlayOutcomes, SomeRunIsWonThroughTheLastBossAndSomeIsLost) {
  const PlayedRun& won = Played({1, 6});
  EXPECT_TRUE(AllResultsAre(won.Outcome, "Win")) << won.Text;
  EXPECT_EQ(won.Outcome.Waves, kLastWave) << won.Text;
  const PlayedRun& lost = Played({2, 1});
  EXPECT_TRUE(AllResultsAre(lost.Outcome, "Lose")) << lost.Text;
}

INSTANTIATE_TEST_SUITE_P(SampleModes, ScriptedPlay, ::testing::ValuesIn(FirstTwentySeedsOfBothModes()), [](const auto& info) {
  return "Mode" + std::to_string(info.param.Mode) + "Seed" + std::to_string(info.param.Seed);
});

}  // namespace
}  // namespace bc::sim
