/*
 * Proves that the seed given on the command line reaches the engine's global random generator:
 * draws taken after a run must equal those taken after InitState with the same number.
 */
#include "app/battle/battle_cli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/engine/random.h"

namespace bc::app {
namespace {

// Braces evaluate their elements left to right, so the order of the two draws is fixed and equal
// generator states give equal vectors.
std::vector<float> NextDraws() { return {engine::Random::value(), engine::Random::Range(-1.0f, 1.0f)}; }

// An unknown mode ends the run before any battle, after the seed is taken.
int RunWithSeed(const char* seed) {
  const char* argv[] = {"battle-client", "--seed", seed, "--mode", "999999"};
  std::ostringstream out;
  std::ostringstream err;
  return RunBattleFromCommandLine(5, const_cast<char**>(argv), out, err);
}

TEST(BattleCommandLine, TheSeedAlsoSeedsTheEngineRandomNumbers) {
  engine::Random::InitState(7);
  const auto seven = NextDraws();
  engine::Random::InitState(8);
  const auto eight = NextDraws();
  // If 7 and 8 gave equal draws, the comparisons below could not tell which seed was used.
  ASSERT_NE(seven, eight);

  EXPECT_EQ(RunWithSeed("7"), 2);
  EXPECT_EQ(NextDraws(), seven);
  EXPECT_EQ(RunWithSeed("8"), 2);
  EXPECT_EQ(NextDraws(), eight);
}

}  // namespace
}  // namespace bc::app
