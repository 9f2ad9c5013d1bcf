/*
 * Runs whole scripted battles from the content folder and checks that they finish and that a seed
 * fixes their course. Both tests go through Play, which returns the outcome together with the
 * printed text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "sim/assembly/battle_setup.h"
#include "sim/assembly/scripted_battle.h"

namespace bc::sim {
namespace {

const BattleContent kContent = BattleContent::Below(std::string(BC_SOURCE_DIR) + "/content");

struct Played {
  ScriptedBattleOutcome Outcome;
  std::string Text;
};

Played Play(std::int32_t seed) {
  // Each call creates its own battle, so two plays share only the constant content and equal
  // results come from the seed.
  const auto battle = BattleAssembly::Create(kContent);
  ScriptedBattleOptions options;
  options.Seed = seed;
  options.KeepTickChecksums = true;
  std::ostringstream out;
  Played p;
  p.Outcome = ScriptedBattle::Run(*battle, options, out);
  p.Text = out.str();
  return p;
}

TEST(ScriptedBattle, PlaysTheSampleBattleToEveryPlayersResult) {
  const Played p = Play(1);
  EXPECT_TRUE(p.Outcome.Ended) << p.Text;
  ASSERT_EQ(p.Outcome.Results.size(), 2u) << p.Text;
  EXPECT_GT(p.Outcome.Turns, 1);
  EXPECT_GT(p.Outcome.Waves, 1);
}

TEST(ScriptedBattle, OneSeedGivesTheSameTicksAndTextTwice) {
  const Played a = Play(7);
  const Played b = Play(7);
  // Equal lengths are required first, because the loop indexes both lists; it then stops at the
  // first tick that differs.
  ASSERT_EQ(a.Outcome.TickChecksums.size(), b.Outcome.TickChecksums.size());
  for (std::size_t i = 0; i < a.Outcome.TickChecksums.size(); ++i) {
    ASSERT_EQ(a.Outcome.TickChecksums[i], b.Outcome.TickChecksums[i]) << "tick " << i + 1;
  }
  EXPECT_EQ(a.Text, b.Text);
  EXPECT_NE(Play(8).Outcome.FinalChecksum, a.Outcome.FinalChecksum);
}

}  // namespace
}  // namespace bc::sim
