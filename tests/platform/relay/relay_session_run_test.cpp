// Session runners whose network is the relay: a device that joins a run in
// progress, and the local run that sends nothing through its communicator.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "platform/core/errors.h"
#include "platform/relay/lockstep_plugin.h"
#include "platform/relay/relay_communicator.h"
#include "tests/platform/relay/relay_fixture.h"
#include "tests/platform/sim_runner/runner_fixture.h"

namespace bc::relay::testing {
namespace {

using Strings = std::vector<std::string>;

class RelaySessionRun : public RelayTest {
 protected:
  RelaySessionRun() {
    RegisterLockstepPlugin(Server());
    async::TimerService::SetDefault(engineClock_);
  }
  // Before the links go: the runners' shutdown calls on them.
  ~RelaySessionRun() override { (void)fw::SessionRunner::ShutdownAll(); }

  RelayCommunicator& Link(RelayClient& client, RelayCommunicator::Options options = {}) {
    return *links_.emplace_back(std::make_unique<RelayCommunicator>(client, options));
  }

  fw::StartArgs Args(fw::NetworkCommunicator* communicator, fw::GameMode mode = fw::GameMode::Multiplayer) const {
    return fw::ToyRunArgs(simulation_, communicator, mode);
  }
  EnterRoomArgs RunRoom() const {
    EnterRoomArgs args = MatchRoom(1, 0, "run");
    args.Options.Plugins = {kLockstepPluginName};
    return args;
  }

  // Engine frames of one tick each, the relay clients serviced before each,
  // until `done` holds.
  bool FramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int frame = 0; frame < 20000 && std::chrono::steady_clock::now() < deadline; ++frame) {
      ServiceAll();
      engine_.Step(1.0 / 60);
      if (done()) return true;
      if (GetParam() == Transport::Tcp) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }
  static std::int32_t Verified(fw::SessionRunner* runner) {
    const fw::Game* game = runner->GetGame();
    const fw::Frame* frame = game == nullptr ? nullptr : game->VerifiedFrame();
    return frame == nullptr ? 0 : frame->Number;
  }
  Strings LogOfSlot(int slot) const {
    Strings entries;
    const std::string tag = std::to_string(slot) + " ";
    for (const auto& entry : recorder_.log) {
      if (entry.starts_with(tag)) entries.push_back(entry.substr(tag.size()));
    }
    return entries;
  }

  std::shared_ptr<async::ManualClock> engineClock_ = std::make_shared<async::ManualClock>();
  engine::Engine engine_{engine::Engine::Options{engineClock_.get()}};
  std::shared_ptr<const fw::Simulation> simulation_ =
      std::make_shared<const fw::Simulation>(fw::toy::MakeSchema(), fw::toy::MakeSystems());
  fw::Recorder recorder_;
  engine::LogCapture console_;
  std::vector<std::unique_ptr<RelayCommunicator>> links_;
};

// The host plays alone for a while; the guest then enters the room and
// starts without a frame of its own. It starts from the host's verified
// frame, takes the resend, and from there verifies every tick as the host.
TEST_P(RelaySessionRun, ALateJoinerStartsFromThePartnersFrameAndAgreesTickByTick) {
  TestClient& host = Connected("host");
  ASSERT_TRUE(CreateRoom(host, RunRoom()));
  RelayCommunicator& hostLink = Link(host.client);
  fw::SessionRunner* a = fw::Started(fw::SessionRunner::StartAsync(Args(&hostLink)));
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return Verified(a) >= 90; }));

  TestClient& guest = Connected("guest");
  ASSERT_TRUE(guest.client.OpJoinRoom(RunRoom()));
  ASSERT_TRUE(FramesUntil([&] { return guest.recorder.Joined; }));
  RelayCommunicator& guestLink = Link(guest.client);
  fw::SessionRunner* b = fw::Started(fw::SessionRunner::StartAsync(Args(&guestLink)));
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return b->GetGame() != nullptr; }));
  const std::int32_t joinedAt = Verified(b);
  EXPECT_GE(joinedAt, 90);
  EXPECT_EQ(b->GetGame()->LocalSlot(), 1);

  ASSERT_TRUE(FramesUntil([&] { return Verified(a) >= joinedAt + 120 && Verified(b) >= joinedAt + 120; }));
  const Strings guestLog = LogOfSlot(1);
  ASSERT_GE(guestLog.size(), 2u);
  EXPECT_EQ((Strings{"started resync", "resynced"}), Strings(guestLog.begin(), guestLog.begin() + 2));
  auto& sumsA = recorder_.checksums[a->GetGame()];
  auto& sumsB = recorder_.checksums[b->GetGame()];
  for (std::int32_t tick = joinedAt + 1; tick <= joinedAt + 120; ++tick) {
    ASSERT_TRUE(sumsA.contains(tick) && sumsB.contains(tick)) << tick;
    EXPECT_EQ(sumsA[tick], sumsB[tick]) << tick;
  }
  EXPECT_EQ(b->GetGame()->GetSession().RejectedMessages(), 0);
}

// A device joining past tick 0 with nobody running to hand it a frame (the
// host dropped out) fails its start at once, never starting at tick 0.
TEST_P(RelaySessionRun, AJoinerNobodyCanHandAFrameFailsItsStartAtOnce) {
  TestClient& host = Connected("host");
  ASSERT_TRUE(CreateRoom(host, RunRoom()));
  fw::SessionRunner* a = fw::Started(fw::SessionRunner::StartAsync(Args(&Link(host.client))));
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return Verified(a) >= 30; }));
  Server().DropUser("host", DisconnectCause::ClientTimeout);
  ASSERT_TRUE(FramesUntil([&] { return !host.recorder.Disconnects.empty(); }));

  TestClient& guest = Connected("guest");
  ASSERT_TRUE(guest.client.OpJoinRoom(RunRoom()));
  ASSERT_TRUE(FramesUntil([&] { return guest.recorder.Joined; }));
  fw::SessionRunner* b = fw::Started(fw::SessionRunner::StartAsync(Args(&Link(guest.client))));
  ASSERT_NE(b, nullptr);
  auto wait = b->WaitForStartAsync(std::chrono::seconds(5));
  ASSERT_TRUE(FramesUntil([&] { return wait.IsCompleted(); }));
  ASSERT_TRUE(wait.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(wait.Error()), core::InvalidOperationException);
  EXPECT_EQ(b->GetGame(), nullptr);
  EXPECT_TRUE(LogOfSlot(1).empty());
}

// The tutorial's local run: every tick is stepped on the engine's frame
// delta with nothing sent through the relay, and the shutdown still ends the
// relay client's connection.
TEST_P(RelaySessionRun, ALocalRunSendsNothingAndDisconnectsAtShutdown) {
  ASSERT_NO_FATAL_FAILURE(Meet(RunRoom()));
  RelayCommunicator& link = Link(host_->client, RelayCommunicator::Options{true});
  fw::StartArgs args = Args(&link, fw::GameMode::Local);
  args.PlayerCount = 1;
  args.DeltaMode = fw::FrameDeltaMode::EngineDeltaTime;
  fw::SessionRunner* run = fw::Started(fw::SessionRunner::StartAsync(std::move(args)));
  ASSERT_NE(run, nullptr);
  ASSERT_NE(run->GetGame(), nullptr);  // no start handshake
  ASSERT_TRUE(FramesUntil([&] { return Verified(run) >= 60; }));
  Settle();
  EXPECT_TRUE(guest_->recorder.Events.empty());
  EXPECT_TRUE(host_->recorder.Events.empty());

  ASSERT_TRUE(fw::SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  EXPECT_TRUE(ServiceUntil([&] { return !host_->recorder.Disconnects.empty(); }));
  EXPECT_FALSE(host_->client.IsConnected());
}

INSTANTIATE_TEST_SUITE_P(Transports, RelaySessionRun, ::testing::Values(Transport::InProcess, Transport::Tcp), TransportName);

}  // namespace
}  // namespace bc::relay::testing
