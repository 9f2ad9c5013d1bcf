/*
 * Tests how many ticks Session::Update makes out of elapsed time, how far prediction runs ahead of
 * missing remote input, and how malformed messages are turned away. The network tests connect
 * through an InProcessNetwork and call StepTick by hand, so the test decides when each side
 * advances.
 */
#include <gtest/gtest.h>

#include "platform/sim_framework/session/in_process_network.h"
#include "platform/sim_framework/session/session.h"
#include "tests/platform/sim_framework/toy_game.h"

namespace bc::fw::toy {
namespace {

SessionConfig Config(std::vector<int> slots) {
  SessionConfig c;
  c.Run = {3, 2, 60};
  c.LocalSlots = std::move(slots);
  return c;
}

TEST(Session, FixedRateFromElapsedTimeWithABacklogCap) {
  Simulation sim = MakeSimulation();
  Session s(sim, Config({0, 1}));
  s.Start(core::Json::object());
  struct Case { std::int64_t micros; int ticks; };
  // 60 Hz: a tick every 16666 us; a long pause steps at most 10 and drops the rest.
  const Case cases[] = {{10000, 0}, {10000, 1}, {16666, 1}, {100000, 6}, {1000000, 10}, {16666, 1}};
  // Unused time carries over: 10000 + 10000 gives one tick and leaves 3334, and the next 16666
  // makes 20000, one tick again. 100000 more gives six. The long pause is cut to ten ticks, and
  // the results add up to the 19 checked below.
  for (const auto& c : cases) EXPECT_EQ(s.Update(c.micros), c.ticks) << c.micros;
  EXPECT_EQ(s.VerifiedTick(), 19);
  EXPECT_EQ(s.PredictedTick(), 19);
  // One sixtieth with 65536 raw units to one: 65536 / 60 is 1092.27, cut to 1092.
  EXPECT_EQ(s.Verified().DeltaTime.Raw(), 1092);
}

TEST(Session, PredictionStallsAtItsLimitAndRemoteCommandsAreNotPredicted) {
  Simulation sim = MakeSimulation();
  InProcessNetwork net;
  auto& endA = net.AddEndpoint();
  auto& endB = net.AddEndpoint();
  SessionConfig configA = Config({0});
  configA.MaxPredictionTicks = 5;
  Session a(sim, configA, &endA);
  Session b(sim, Config({1}), &endB);
  a.Start(core::Json::object());
  b.Start(core::Json::object());
  endA.SetHeld(true);  // nothing from B reaches A for now
  for (int i = 0; i < 8; ++i) a.StepTick();
  EXPECT_EQ(a.VerifiedTick(), 0);
  EXPECT_EQ(a.PredictedTick(), 5);  // stalled at the limit
  EXPECT_FALSE(a.Predicted().IsInputConfirmed(1));
  StrikeCommand strike;
  b.SendCommand(1, strike);
  for (int i = 0; i < 3; ++i) b.StepTick();  // B's tick 1 carries the strike
  EXPECT_EQ(a.Predicted().Global<ToyGlobals>().Strikes, 0);
  endA.SetHeld(false);
  a.StepTick();
  EXPECT_EQ(a.Rollbacks(), 1);  // a command for a tick already predicted
  // B has stepped ticks 1 to 3 only, so A can verify those three while its later ticks stay
  // predicted. B stands at tick 3 as well, which makes the checksums comparable.
  EXPECT_EQ(a.VerifiedTick(), 3);
  EXPECT_EQ(a.Verified().Checksum(), b.Verified().Checksum());
}

TEST(Session, MalformedMessagesAreRejectedAndChangeNothing) {
  Simulation sim = MakeSimulation();
  InProcessNetwork net;
  auto& endA = net.AddEndpoint();
  auto& intruder = net.AddEndpoint();
  Session a(sim, Config({0}), &endA);
  a.Start(core::Json::object());
  auto bytes = [](std::initializer_list<int> v) {
    std::vector<std::byte> out;
    for (int b : v) out.push_back(static_cast<std::byte>(b));
    return out;
  };
  intruder.Send(bytes({}));                                 // empty
  intruder.Send(bytes({9}));                                // unknown type
  intruder.Send(bytes({1, 1, 0, 0, 0, 1, 255, 255, 255, 255}));  // input length beyond the data
  intruder.Send(bytes({1, 1, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0}));    // slot beyond the player count
  intruder.Send(bytes({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));    // tick 0
  a.StepTick();
  EXPECT_EQ(a.RejectedMessages(), 5);
  // No valid input for slot 1 has come in, so tick 1 is predicted but not verified.
  EXPECT_EQ(a.VerifiedTick(), 0);
  EXPECT_EQ(a.PredictedTick(), 1);
  // Slot 1 is not among the local slots of this session, so sending for it throws.
  EXPECT_THROW(a.SendCommand(1, *std::make_unique<StrikeCommand>()), core::ArgumentException);
}

}  // namespace
}  // namespace bc::fw::toy
