/*
 * Runs two devices of the toy game in one process, joined by an in-process network and a shared
 * start gate, and checks that they start, agree, wait, shut down and resync. A game appears only
 * once both sides have asked the gate. The second asker gets its game inside StartAsync, while the
 * first gets it in a later engine step, so the tests step frames between asking and looking. Both
 * runners report to the fixture's one recorder, which tags each entry with the local slot and
 * keeps the verified checksums of each game for the comparison.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/core/errors.h"
#include "tests/platform/sim_runner/runner_fixture.h"

namespace bc::fw {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// Two endpoints of the fixture's network with a communicator on each, for slots 0 and 1. They
// share one gate, so a start by either waits for the other. The communicators refer to the
// endpoints, which are therefore declared first.
struct NetworkedRun : RunnerFixture {
  InProcessNetwork::Endpoint& endA = network.AddEndpoint();
  InProcessNetwork::Endpoint& endB = network.AddEndpoint();
  InProcessRunnerCommunicator commA{endA, gate, 0};
  InProcessRunnerCommunicator commB{endB, gate, 1};

  // A device that knows its slot only once the host confirms the start,
  // and guesses before.
  struct SlotFromTheHost : InProcessRunnerCommunicator {
    SlotFromTheHost(InProcessNetwork::Endpoint& endpoint, std::shared_ptr<InProcessStartGate> gate, int slot, int guess)
        : InProcessRunnerCommunicator(endpoint, std::move(gate), slot), guess(guess) {}
    // The answer changes once the start is confirmed, so a runner that kept the value it read when
    // asking would play the wrong slot.
    int LocalSlot() const override { return IsStartConfirmed() ? InProcessRunnerCommunicator::LocalSlot() : guess; }
    int guess;
  };

  // Read from the verified frame, so a strike that was only predicted does not count.
  int Strikes(SessionRunner* runner) { return runner->GetGame()->VerifiedFrame()->Global<toy::ToyGlobals>().Strikes; }
  int Joined(SessionRunner* runner) { return runner->GetGame()->VerifiedFrame()->Global<toy::ToyGlobals>().PlayersJoined; }
};

TEST_F(NetworkedRun, TwoRunnersStartOnceBothAskedAndAgreeTickByTick) {
  SessionRunner* a = Started(SessionRunner::StartAsync(Args(&commA)));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(SessionRunner::Default(), a);
  Frames(3);
  EXPECT_EQ(a->GetGame(), nullptr);  // the peer has not asked yet
  EXPECT_TRUE(recorder.log.empty());

  SessionRunner* b = Started(SessionRunner::StartAsync(Args(&commB)));
  ASSERT_NE(b, nullptr);
  // The default is the runner started last, here b, although a is still alive.
  EXPECT_EQ(SessionRunner::Default(), b);
  EXPECT_EQ((Strings{"1 started"}), recorder.log);  // the second asker finds the gate open
  // The game exists from the start on, but it has no verified frame until it is stepped.
  EXPECT_EQ(b->GetGame()->VerifiedFrame(), nullptr);
  Frames(2);
  EXPECT_EQ((Strings{"1 started", "0 started", "1 initialised", "1 view", "0 initialised", "0 view"}), recorder.log);
  EXPECT_EQ(commA.StartRequests() + commB.StartRequests(), 2);

  Game& gameA = *a->GetGame();
  Game& gameB = *b->GetGame();
  EXPECT_FALSE(gameA.IsPaused());
  EXPECT_TRUE(gameA.PlayerIsLocal(PlayerRef::FromSlot(0)));
  EXPECT_FALSE(gameA.PlayerIsLocal(PlayerRef::FromSlot(1)));
  EXPECT_TRUE(gameB.PlayerIsLocal(PlayerRef::FromSlot(1)));
  EXPECT_FALSE(gameB.PlayerIsLocal(PlayerRef::None()));

  recorder.log.clear();
  gameA.AddPlayer(core::Json{{"name", "a"}});
  gameB.AddPlayer(core::Json{{"name", "b"}});
  Frames(40);
  toy::StrikeCommand strike;
  gameA.SendCommand(strike);
  Frames(80);
  // The tag in front is the local slot and the number behind it counts from one, so slot 1 reports
  // player 2.
  EXPECT_EQ((Strings{"1 player 2", "0 player 1"}), recorder.log);  // each hears its own join once
  EXPECT_EQ(Joined(a), 2);
  EXPECT_EQ(Joined(b), 2);
  EXPECT_EQ(Strikes(a), 1);
  EXPECT_EQ(Strikes(b), 1);
  // 122 frames were stepped since both had asked. The margin below that is for the start and for
  // ticks whose remote input is still on its way.
  EXPECT_GE(gameA.VerifiedFrame()->Number, 115);
  EXPECT_GE(AgreedTicks(&gameA, &gameB), 115);
  // Two runners over the last 120 frames make 240 polls, and the two frames before them push the
  // count above that, since clearing the log leaves the poll count alone.
  EXPECT_GT(recorder.polls, 240);  // each runner polls its slot every frame
}

// A device on its own gate that asks before the host placed it, then the
// host; both run a second.
struct PlacedByTheHost : NetworkedRun {
  // Apart from the fixture's gate, so the start depends on this device and this host alone.
  std::shared_ptr<InProcessStartGate> ownGate = std::make_shared<InProcessStartGate>();
  InProcessRunnerCommunicator host{endA, ownGate, 0};
  std::unique_ptr<SlotFromTheHost> device;
  SessionRunner* hostRunner = nullptr;

  SessionRunner* AskFirstThenHost(int slot, int guess) {
    device = std::make_unique<SlotFromTheHost>(endB, ownGate, slot, guess);
    SessionRunner* runner = Started(SessionRunner::StartAsync(Args(device.get())));
    // The device is stepped while the start is still unconfirmed, so during this time its
    // communicator can give only the guess.
    Frames(2);
    hostRunner = Started(SessionRunner::StartAsync(Args(&host)));
    Frames(60);
    return runner;
  }
};

// The device plays the slot the start gives it, not its guess: both seats
// are fed and the run goes on.
TEST_F(PlacedByTheHost, TheLocalSlotIsTheOneTheStartGives) {
  SessionRunner* guest = AskFirstThenHost(1, 0);
  ASSERT_TRUE(guest != nullptr && hostRunner != nullptr);
  ASSERT_NE(guest->GetGame(), nullptr);
  // The guess was 0, which is the host's slot. Had it been kept, nobody would feed slot 1 and no
  // tick could be verified on either side.
  EXPECT_EQ(guest->GetGame()->LocalSlot(), 1);
  ASSERT_NE(guest->GetGame()->VerifiedFrame(), nullptr);  // a stalled run verifies nothing
  EXPECT_GE(guest->GetGame()->VerifiedFrame()->Number, 50);
  EXPECT_GE(AgreedTicks(hostRunner->GetGame(), guest->GetGame()), 50);
}

// A start that places the device outside the run fails it.
TEST_F(PlacedByTheHost, AStartGivingASlotOutsideTheRunFailsIt) {
  // The guess of 1 is valid, so the request itself is accepted. Only the confirmed slot 2, one
  // past the last slot of a run of two, makes the start fail, which is why the fault is found in
  // the wait and not in StartAsync.
  SessionRunner* misplaced = AskFirstThenHost(2, 1);
  ASSERT_NE(misplaced, nullptr);
  ExpectFault<core::InvalidOperationException>(misplaced->WaitForStartAsync(0ms));
  EXPECT_EQ(misplaced->GetGame(), nullptr);
}

TEST_F(NetworkedRun, WaitForStartTimesOutWhenThePeerNeverAsksAndEndsWithTheRunner) {
  SessionRunner* a = Started(SessionRunner::StartAsync(Args(&commA)));
  ASSERT_NE(a, nullptr);
  auto timedOut = a->WaitForStartAsync(5000ms);
  auto pending = a->WaitForStartAsync(60000ms);
  clock->Advance(4999ms);
  // Time-outs follow the manual clock and not the frames. At 4999 ms the wait must still be open
  // after these steps, and the next millisecond ends it.
  Frames(3);
  EXPECT_FALSE(timedOut.IsCompleted());
  clock->Advance(1ms);
  ExpectFault<core::TimeoutException>(timedOut);

  ASSERT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  EXPECT_TRUE(pending.IsCanceled());  // no waiter outlives the runner
  EXPECT_EQ(commA.Shutdowns(), 1);
}

TEST_F(NetworkedRun, WaitForStartCompletesWhenThePeerAsksInTime) {
  SessionRunner* a = Started(SessionRunner::StartAsync(Args(&commA)));
  ASSERT_NE(a, nullptr);
  auto wait = a->WaitForStartAsync(5000ms);
  Frames(2);
  ASSERT_NE(Started(SessionRunner::StartAsync(Args(&commB))), nullptr);
  // The peer's request opens the gate, but the first runner notices it in its own step, so the
  // wait completes one frame later.
  EXPECT_FALSE(wait.IsCompleted());
  Frames(1);
  EXPECT_TRUE(wait.IsCompletedSuccessfully());
  clock->Advance(10s);  // the cancelled time-out changes nothing
  EXPECT_TRUE(wait.IsCompletedSuccessfully());
  EXPECT_TRUE(a->WaitForStartAsync(0ms).IsCompletedSuccessfully());
}

TEST_F(NetworkedRun, ShutdownAllStopsSteppingCallsTheShutdownHooksAndClearsTheDefault) {
  ASSERT_NE(Started(SessionRunner::StartAsync(Args(&commA))), nullptr);
  ASSERT_NE(Started(SessionRunner::StartAsync(Args(&commB))), nullptr);
  Frames(10);
  const int polls = recorder.polls;
  // Messages still undelivered at the shutdown stay in the queues. Comparing against this count
  // shows that ten more frames neither send nor take any.
  const std::size_t sent = endA.Pending() + endB.Pending();

  ASSERT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  EXPECT_EQ(SessionRunner::Default(), nullptr);
  EXPECT_EQ(commA.Shutdowns(), 1);
  EXPECT_EQ(commB.Shutdowns(), 1);
  Frames(10);
  EXPECT_EQ(recorder.polls, polls);
  EXPECT_EQ(endA.Pending() + endB.Pending(), sent);  // nothing more goes out
  ASSERT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  EXPECT_EQ(commA.Shutdowns(), 1);  // a runner shuts down once
}

TEST_F(NetworkedRun, ARunnerStartedFromAVerifiedFrameResyncsFromThePeerAndAgreesWithIt) {
  SessionRunner* a = Started(SessionRunner::StartAsync(Args(&commA)));
  ASSERT_NE(Started(SessionRunner::StartAsync(Args(&commB))), nullptr);
  ASSERT_NE(a, nullptr);
  Frames(1);
  a->GetGame()->AddPlayer(core::Json{{"name", "a"}});
  // The default is the second runner here, as it was started last.
  SessionRunner::Default()->GetGame()->AddPlayer(core::Json{{"name", "b"}});
  Frames(30);
  endB.SetHeld(true);  // the second device goes silent; both stall at the prediction limit
  Frames(40);
  const Game& gameA = *a->GetGame();
  const std::int32_t snapshotTick = gameA.VerifiedFrame()->Number;
  // A snapshot from beyond tick 20 leaves time for both joins to be in it, which the player count
  // at the end relies on.
  ASSERT_GT(snapshotTick, 20);

  InProcessNetwork::Endpoint& endC = network.AddEndpoint();
  // The third device takes slot 1 in place of the silent one. The gate was opened by the first
  // two, so its start is confirmed at once.
  InProcessRunnerCommunicator commC{endC, gate, 1};
  StartArgs args = Args(&commC);
  args.FrameData = a->GetGame()->GetSession().SerializeVerified();
  args.InitialTick = snapshotTick;
  recorder.log.clear();
  SessionRunner* c = Started(SessionRunner::StartAsync(std::move(args)));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ((Strings{"1 started resync"}), recorder.log);
  const Game& gameC = *c->GetGame();
  EXPECT_TRUE(gameC.IsPaused());  // until the peer's resend is in
  EXPECT_EQ(gameC.VerifiedFrame()->Number, snapshotTick);

  Frames(60);
  EXPECT_FALSE(gameC.IsPaused());
  // No player is added on this device. The report of player 2 comes from the resumed frame, which
  // already holds the player of slot 1.
  EXPECT_EQ((Strings{"1 started resync", "1 resynced", "1 initialised", "1 player 2", "1 view"}), recorder.log);
  // Of the 60 frames at least 40 must bring new verified ticks on the old device too, so its stall
  // ended when the new one began to feed slot 1. The other 20 are room for the resync.
  EXPECT_GE(gameA.VerifiedFrame()->Number, snapshotTick + 40);
  EXPECT_GE(AgreedTicks(&gameA, &gameC), 40);
  EXPECT_EQ(gameC.VerifiedFrame()->Global<toy::ToyGlobals>().PlayersJoined, 2);
}

}  // namespace
}  // namespace bc::fw
