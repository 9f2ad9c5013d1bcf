/*
 * Checks which players a game counts as its own and what the journal says of a sent command. Each
 * test starts its runs through the shared fixture, steps them frame by frame and reads the answer
 * from the game. Joins and commands are handed to a game between steps, so a join shows in the
 * other run only after enough further steps.
 */
#include "platform/sim_runner/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/journal/journal.h"
#include "tests/platform/sim_runner/runner_fixture.h"

namespace bc::fw {
namespace {

using Players = std::vector<PlayerRef>;
using GameTest = RunnerFixture;

TEST_F(GameTest, LocalPlayersOfALocalRunAreThoseAddedOrInTheResumedFrame) {
  SessionRunner* runner = Started(SessionRunner::StartAsync(Args(nullptr, GameMode::Local)));
  ASSERT_NE(runner, nullptr);
  Game& game = *runner->GetGame();
  EXPECT_EQ(Players{}, game.GetLocalPlayers());  // nobody joined: the scene must still add its player
  game.AddPlayer(core::Json{{"name", "p"}});
  EXPECT_EQ(Players{PlayerRef::FromSlot(0)}, game.GetLocalPlayers());
  Frames(2);

  StartArgs resumed = Args(nullptr, GameMode::Local);
  // Taken while the first run still exists, since the shutdown below ends its game. Two frames of
  // one tick each were stepped, so this is the frame of tick 2.
  resumed.FrameData = game.GetSession().SerializeVerified();
  resumed.InitialTick = 2;
  ASSERT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  SessionRunner* again = Started(SessionRunner::StartAsync(std::move(resumed)));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Players{PlayerRef::FromSlot(0)}, again->GetGame()->GetLocalPlayers());
}

TEST_F(GameTest, AMultiplayerDevicePlaysOnlyItsOwnSlot) {
  InProcessRunnerCommunicator host{network.AddEndpoint(), gate, 0};
  InProcessRunnerCommunicator guest{network.AddEndpoint(), gate, 1};
  SessionRunner* a = Started(SessionRunner::StartAsync(Args(&host)));
  SessionRunner* b = Started(SessionRunner::StartAsync(Args(&guest)));
  ASSERT_TRUE(a != nullptr && b != nullptr);
  Frames(2);
  b->GetGame()->AddPlayer(core::Json{{"name", "guest"}});
  // The join has to cross the in-process network and be verified by both runs before the host's
  // frame can show it.
  Frames(30);
  ASSERT_NE(a->GetGame()->VerifiedFrame()->RuntimePlayer(1), nullptr);  // the guest's player is in both runs
  EXPECT_EQ(Players{PlayerRef::FromSlot(1)}, b->GetGame()->GetLocalPlayers());
  EXPECT_EQ(Players{}, a->GetGame()->GetLocalPlayers());
}

TEST_F(GameTest, ASentCommandIsJournaledWithItsTypeAndPlayer) {
  InProcessRunnerCommunicator guest{network.AddEndpoint(), gate, 1};
  InProcessRunnerCommunicator host{network.AddEndpoint(), gate, 0};
  ASSERT_NE(Started(SessionRunner::StartAsync(Args(&host))), nullptr);
  SessionRunner* b = Started(SessionRunner::StartAsync(Args(&guest)));
  ASSERT_NE(b, nullptr);
  Frames(4);
  toy::BoostCommand boost;
  b->GetGame()->SendCommand(boost);
  // Players are numbered from one here while slots count from zero, so the guest in slot 1 is
  // player 2.
  EXPECT_EQ((std::vector<std::string>{"4 command game BoostCommand player 2"}), engine::Journal::Current().LinesOf("command"));
}

}  // namespace
}  // namespace bc::fw
