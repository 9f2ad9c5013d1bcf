/*
 * Plays whole battles through the fixture, once locally in the tutorial and once with a scripted
 * partner over the relay. The order is fixed: enter a room, start the battle, add the local
 * player, then step until frames are verified. The setup steps are wrapped so that a fatal failure
 * inside one ends the test before later lines use a game that is not there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "match/relay_statics.h"

#include "sim/state/battle_frame.h"
#include "testsupport/battle_fixture.h"

namespace bc::testsupport {
namespace {

using RealBattleTest = BattleFixture;

const auto& GlobalsOf(const fw::Frame& frame) { return sim::BattleFrame::Of(frame).Globals(); }

TEST_F(RealBattleTest, TheTutorialRunsLocallyWithBothHeroes) {
  ASSERT_NO_FATAL_FAILURE(EnterTutorialRoom());
  ASSERT_NO_FATAL_FAILURE(StartBattle());
  EXPECT_EQ(match::RelayStatics::Runner->Args().Mode, fw::GameMode::Local);
  ASSERT_NO_FATAL_FAILURE(AddLocalPlayer());
  ASSERT_TRUE(StepUntilVerified(120));
  const auto& g = GlobalsOf(*LocalGame()->VerifiedFrame());
  // The tutorial's player brings the scripted partner's hero with it.
  for (int slot = 0; slot < 2; ++slot) EXPECT_TRUE(LocalGame()->VerifiedFrame()->Exists(g.Characters[slot])) << slot;
}

// Both devices step the same battle: the partner's scripted player joins
// and plays, and both verify the same frames.
TEST_F(RealBattleTest, AMultiplayerRunMeetsTheScriptedPartnerOverTheRelay) {
  ASSERT_NO_FATAL_FAILURE(EnterMultiplayerRoom());
  ASSERT_NO_FATAL_FAILURE(StartBattle());
  ASSERT_NO_FATAL_FAILURE(AddLocalPlayer());
  // Empty until that side verifies frame 300. The two sides may get there at different steps, and
  // a checksum of 0 would still count as received.
  std::optional<std::uint64_t> local;
  std::optional<std::uint64_t> partner;
  constexpr std::int32_t kCompared = 300;
  LocalGame()->GetSession().OnVerifiedTick.Add([&](const fw::Frame& f) { if (f.Number == kCompared) local = f.Checksum(); });
  PartnerGame()->GetSession().OnVerifiedTick.Add([&](const fw::Frame& f) { if (f.Number == kCompared) partner = f.Checksum(); });
  ASSERT_TRUE(StepUntil([&] { return local && partner; }, 30 * 60));
  EXPECT_EQ(*local, *partner);
  const auto& g = GlobalsOf(*LocalGame()->VerifiedFrame());
  for (int slot = 0; slot < 2; ++slot) {
    EXPECT_TRUE(LocalGame()->VerifiedFrame()->Exists(g.Characters[slot])) << slot;
    EXPECT_FALSE(g.PlayData[slot].IsDummy) << slot;
  }
}

}  // namespace
}  // namespace bc::testsupport
