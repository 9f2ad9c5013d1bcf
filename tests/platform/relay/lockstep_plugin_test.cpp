#include "platform/relay/lockstep_plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

#include "platform/engine/capture_sink.h"
#include "platform/relay/frame_transfer.h"
#include "platform/relay/relay_communicator.h"
#include "platform/sim_framework/session/session_messages.h"
#include "tests/platform/relay/relay_fixture.h"
#include "tests/platform/sim_framework/toy_game.h"

namespace bc::relay::testing {
namespace {

// A device of the run: its session over the relay, fed by the toy game's
// scripted player, remembering the checksum of every verified tick.
struct Device {
  // A fresh run, or with a snapshot a device resuming from that verified frame.
  Device(const fw::Simulation& sim, RelayClient& client, int playerCount, const std::vector<std::byte>* snapshot = nullptr)
      : communicator(client), session(sim, Config(communicator.LocalSlot(), playerCount), &communicator),
        driver(session, {communicator.LocalSlot()}) {
    session.OnVerifiedTick.Add([this](const fw::Frame& f) { checksums[f.Number] = f.Checksum(); });
    if (snapshot != nullptr) {
      session.StartFromSnapshot(*snapshot);
    } else {
      session.Start(core::Json::object());
    }
  }
  static fw::SessionConfig Config(int slot, int playerCount) {
    fw::SessionConfig c;
    c.Run = {7, playerCount, 60};
    c.LocalSlots = {slot};
    return c;
  }
  RelayCommunicator communicator;
  fw::Session session;
  fw::toy::Driver driver;
  std::map<std::int32_t, std::uint64_t> checksums;
};

class LockstepPluginTest : public RelayTest {
 protected:
  LockstepPluginTest() { RegisterLockstepPlugin(Server()); }

  // Host and guest in a two-seat room hosted by the plugin.
  void MeetInRun() {
    EnterRoomArgs args = MatchRoom(1, 0, "run");
    args.Options.Plugins = {kLockstepPluginName};
    Meet(args);
  }
  bool StartBoth(RelayCommunicator& a, RelayCommunicator& b) {
    a.RequestStart(2, std::nullopt);
    b.RequestStart(2, std::nullopt);
    return ServiceUntil([&] { return a.IsStartConfirmed() && b.IsStartConfirmed(); });
  }
  // Services the clients and steps the devices until `done` holds.
  bool Run(const std::vector<Device*>& devices, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (int pass = 0; pass < 5000 && std::chrono::steady_clock::now() < deadline; ++pass) {
      ServiceAll();
      for (Device* d : devices) d->driver.Step();
      if (done()) return true;
      if (GetParam() == Transport::Tcp) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }

  // Both devices run 30 ticks; then the guest's device goes and its
  // connection drops, until the host sees the guest inactive.
  void RunThenDropGuest(std::unique_ptr<Device>& host) {
    ASSERT_NO_FATAL_FAILURE(MeetInRun());
    host = std::make_unique<Device>(sim_, host_->client, 2);
    auto guest = std::make_unique<Device>(sim_, guest_->client, 2);
    ASSERT_TRUE(StartBoth(host->communicator, guest->communicator));
    ASSERT_TRUE(Run({host.get(), guest.get()}, [&] { return guest->session.VerifiedTick() >= 30; }));
    guest.reset();
    Server().DropUser("guest", DisconnectCause::ClientTimeout);
    ASSERT_TRUE(ServiceUntil([&] {
      return !guest_->recorder.Disconnects.empty() && host_->recorder.Saw("player left 2 inactive");
    }));
  }

  fw::Simulation sim_ = fw::toy::MakeSimulation();
};

// Both devices verify every tick through the plugin and agree on each.
TEST_P(LockstepPluginTest, TwoSessionsConfirmEveryTick) {
  ASSERT_NO_FATAL_FAILURE(MeetInRun());
  RelayCommunicator probeA(host_->client), probeB(guest_->client);
  ASSERT_TRUE(StartBoth(probeA, probeB));
  Device a(sim_, host_->client, 2), b(sim_, guest_->client, 2);
  a.communicator.RequestStart(2, std::nullopt);  // late requests are answered with the start
  b.communicator.RequestStart(2, std::nullopt);
  ASSERT_TRUE(ServiceUntil([&] { return a.communicator.IsStartConfirmed() && b.communicator.IsStartConfirmed(); }));
  EXPECT_EQ(a.communicator.LocalSlot(), 0);
  EXPECT_EQ(b.communicator.LocalSlot(), 1);
  EXPECT_EQ(a.communicator.ConfirmedPlayerCount(), 2);

  ASSERT_TRUE(Run({&a, &b}, [&] { return a.session.VerifiedTick() >= 150 && b.session.VerifiedTick() >= 150; }));
  for (std::int32_t tick = 1; tick <= 150; ++tick) {
    ASSERT_TRUE(a.checksums.contains(tick) && b.checksums.contains(tick)) << tick;
    EXPECT_EQ(a.checksums[tick], b.checksums[tick]) << tick;
  }
  EXPECT_EQ(a.session.RejectedMessages() + b.session.RejectedMessages(), 0);
}

// A record forged far past the held history is refused: nothing is pushed
// out, and both devices keep verifying in step.
TEST_P(LockstepPluginTest, FarFutureTickIsRefused) {
  ASSERT_NO_FATAL_FAILURE(MeetInRun());
  Device a(sim_, host_->client, 2), b(sim_, guest_->client, 2);
  ASSERT_TRUE(StartBoth(a.communicator, b.communicator));
  ASSERT_TRUE(Run({&a, &b}, [&] { return b.session.VerifiedTick() >= 20; }));
  for (const std::int32_t forged : {2'000'000'000, std::numeric_limits<std::int32_t>::max()}) {
    a.communicator.Send(fw::EncodeTickData(forged, 0, fw::PlayerTick{}));
  }
  const std::int32_t before = std::max(a.session.VerifiedTick(), b.session.VerifiedTick());
  ASSERT_TRUE(Run({&a, &b}, [&] { return a.session.VerifiedTick() >= before + 100 && b.session.VerifiedTick() >= before + 100; }));
  for (std::int32_t tick = 1; tick <= before + 100; ++tick) EXPECT_EQ(a.checksums[tick], b.checksums[tick]) << tick;
}

// The run starts once every active actor asked, or at the time-out.
TEST_P(LockstepPluginTest, StartWaitsForEveryActorOrTheTimeout) {
  ASSERT_NO_FATAL_FAILURE(MeetInRun());
  RelayCommunicator a(host_->client), b(guest_->client);
  a.RequestStart(2, std::nullopt);
  Settle();
  EXPECT_FALSE(a.IsStartConfirmed());
  Clock().Advance(std::chrono::seconds(14));
  Settle();
  EXPECT_FALSE(a.IsStartConfirmed());
  Clock().Advance(std::chrono::seconds(1));
  EXPECT_TRUE(ServiceUntil([&] { return a.IsStartConfirmed() && b.IsStartConfirmed(); }));
}

// A start that gives the device no seat (the run has fewer players than
// the room) does not start it there.
TEST_P(LockstepPluginTest, StartWithoutASeatIsNoStart) {
  ASSERT_NO_FATAL_FAILURE(MeetInRun());
  RelayCommunicator a(host_->client), b(guest_->client);
  a.RequestStart(1, std::nullopt);
  b.RequestStart(1, std::nullopt);
  ASSERT_TRUE(ServiceUntil([&] { return a.IsStartConfirmed(); }));
  Settle();
  EXPECT_EQ(a.LocalSlot(), 0);
  EXPECT_FALSE(b.IsStartConfirmed());
  EXPECT_EQ(b.ConfirmedPlayerCount(), 0);
}

// With the guest inactive, the plugin fills its seat with empty records
// and the host verifies alone.
TEST_P(LockstepPluginTest, LonePlayerKeepsVerifying) {
  std::unique_ptr<Device> a;
  ASSERT_NO_FATAL_FAILURE(RunThenDropGuest(a));
  const std::int32_t before = a->session.VerifiedTick();
  ASSERT_TRUE(Run({a.get()}, [&] { return a->session.VerifiedTick() >= before + 120; }));
  // The guest's own records reach at most two prediction windows past the
  // host's verified tick; the seat's records beyond are the plugin's.
  const std::int32_t guestReach = before + 2 * fw::SessionConfig{}.MaxPredictionTicks;
  for (std::int32_t tick = guestReach + 1; tick <= before + 120; ++tick) {
    const fw::PlayerTick* record = a->session.ConfirmedRecord(tick, 1);
    ASSERT_NE(record, nullptr) << tick;
    EXPECT_TRUE(record->Input.empty()) << tick;
    EXPECT_TRUE(record->Commands.empty()) << tick;
  }
}

// A dropped device that rejoins keeps its seat, resumes from a verified
// snapshot with the ticks the plugin resends, and runs in step again.
TEST_P(LockstepPluginTest, RejoinedDeviceCatchesUpThroughTheResend) {
  std::unique_ptr<Device> a;
  ASSERT_NO_FATAL_FAILURE(RunThenDropGuest(a));
  ASSERT_TRUE(Run({a.get()}, [&] { return a->session.VerifiedTick() >= 90; }));

  ASSERT_TRUE(guest_->client.Reconnect());
  ASSERT_TRUE(ServiceUntil([&] { return guest_->recorder.Connected; }));
  ASSERT_TRUE(guest_->client.OpRejoinRoom("run"));
  ASSERT_TRUE(ServiceUntil([&] { return guest_->recorder.Joined; }));
  const auto snapshot = a->session.SerializeVerified();
  const std::int32_t resumedAt = a->session.VerifiedTick();
  Device back(sim_, guest_->client, 2, &snapshot);
  back.communicator.RequestStart(2, fw::ResumeFrame{resumedAt});
  ASSERT_TRUE(ServiceUntil([&] { return back.communicator.IsStartConfirmed(); }));
  EXPECT_EQ(back.communicator.LocalSlot(), 1);

  ASSERT_TRUE(Run({a.get(), &back}, [&] {
    return a->session.VerifiedTick() >= resumedAt + 60 && back.session.VerifiedTick() >= resumedAt + 60;
  }));
  for (std::int32_t tick = resumedAt + 1; tick <= resumedAt + 60; ++tick) {
    ASSERT_TRUE(a->checksums.contains(tick) && back.checksums.contains(tick)) << tick;
    EXPECT_EQ(a->checksums[tick], back.checksums[tick]) << tick;
  }
}

// A resend request is answered by the plugin alone: every record it holds
// from that tick, then the end marker; the other device hears nothing.
TEST_P(LockstepPluginTest, PluginAnswersResendRequests) {
  ASSERT_NO_FATAL_FAILURE(MeetInRun());
  Device a(sim_, host_->client, 2), b(sim_, guest_->client, 2);
  ASSERT_TRUE(StartBoth(a.communicator, b.communicator));
  ASSERT_TRUE(Run({&a, &b}, [&] { return a.session.VerifiedTick() >= 20 && b.session.VerifiedTick() >= 20; }));
  Settle();
  while (a.communicator.Receive()) {
  }
  while (b.communicator.Receive()) {
  }
  const std::int32_t newest = std::max(a.session.PredictedTick(), b.session.PredictedTick());

  b.communicator.Send(fw::EncodeResendRequest(5));
  std::vector<fw::SessionMessage> answer;
  ASSERT_TRUE(ServiceUntil([&] {
    while (auto m = b.communicator.Receive()) answer.push_back(fw::DecodeSessionMessage(*m));
    return !answer.empty() && std::holds_alternative<fw::ResendEndMessage>(answer.back());
  }));
  std::map<std::int32_t, std::set<int>> slotsByTick;
  for (std::size_t i = 0; i + 1 < answer.size(); ++i) {
    const auto& tick = std::get<fw::TickDataMessage>(answer[i]);
    EXPECT_TRUE(slotsByTick[tick.Tick].insert(tick.Slot).second) << "tick " << tick.Tick << " slot " << tick.Slot << " twice";
  }
  ASSERT_FALSE(slotsByTick.empty());
  EXPECT_EQ(slotsByTick.begin()->first, 5);
  for (std::int32_t t = 5; t <= 20; ++t) EXPECT_EQ(slotsByTick[t], (std::set<int>{0, 1})) << t;
  EXPECT_LE(slotsByTick.rbegin()->first, newest);
  Settle();
  EXPECT_FALSE(a.communicator.Receive().has_value());
}

// A room whose run went past tick 0 with its host playing alone, and a
// joiner in it that asked to start without a frame of its own. With
// `hostAnswers` the host's link stays to answer the frame request; without,
// the test speaks for the host.
struct LateJoin {
  TestClient* host = nullptr;
  TestClient* joiner = nullptr;
  std::unique_ptr<RelayCommunicator> playing;
  std::unique_ptr<RelayCommunicator> joining;
  int FrameRequests() const {
    return static_cast<int>(std::count_if(host->recorder.Events.begin(), host->recorder.Events.end(),
                                          [](const EventData& e) { return e.Code == lockstep_code::kFrameRequest; }));
  }
};

class LateJoinTest : public LockstepPluginTest {
 protected:
  EnterRoomArgs LateRoom(const std::string& name, std::int32_t seats = 2) const {
    EnterRoomArgs args = MatchRoom(1, 0, "late-" + name);
    args.Options.Plugins = {kLockstepPluginName};
    args.Options.MaxPlayers = seats;
    return args;
  }
  void StartHostAlone(LateJoin& run, const EnterRoomArgs& args, const std::string& name, bool hostAnswers) {
    run.host = &Connected("host-" + name);
    ASSERT_TRUE(CreateRoom(*run.host, args));
    run.playing = std::make_unique<RelayCommunicator>(run.host->client);
    run.playing->RequestStart(args.Options.MaxPlayers, std::nullopt);  // alone in the room: the run starts at once
    ASSERT_TRUE(ServiceUntil([&] { return run.playing->IsStartConfirmed(); }));
    run.playing->Send(fw::EncodeTickData(1, 0, fw::PlayerTick{}));
    if (!hostAnswers) run.playing.reset();
  }
  void Join(LateJoin& run, const EnterRoomArgs& args, const std::string& name) {
    run.joiner = &Connected("joiner-" + name);
    ASSERT_TRUE(run.joiner->client.OpJoinRoom(args));
    ASSERT_TRUE(ServiceUntil([&] { return run.joiner->recorder.Joined; }));
    run.joining = std::make_unique<RelayCommunicator>(run.joiner->client);
    run.joining->RequestStart(args.Options.MaxPlayers, std::nullopt);
  }
  void Begin(LateJoin& run, const std::string& name, bool hostAnswers) {
    const EnterRoomArgs args = LateRoom(name);
    ASSERT_NO_FATAL_FAILURE(StartHostAlone(run, args, name, hostAnswers));
    ASSERT_NO_FATAL_FAILURE(Join(run, args, name));
  }
  void Raise(TestClient& from, const std::vector<std::vector<std::byte>>& chunks) {
    for (const auto& chunk : chunks) {
      from.client.OpRaiseEvent(lockstep_code::kFrameChunk, chunk, RaiseEventOptions{ReceiverGroup::Others}, SendOptions{true});
    }
  }
  void PassTransferTimeout() {
    Clock().Advance(LockstepPluginSettings{}.FrameTransferTimeout);
    Settle();
  }
};

std::vector<std::byte> PatternFrame(std::size_t size) {
  std::vector<std::byte> frame(size);
  for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::byte>(i % 251);
  return frame;
}

// A device that joins a run past tick 0 without a frame of its own is
// started only with the whole verified frame the playing device hands over,
// through the plugin; a broken chunk sequence, or none within the transfer
// time-out, refuses its start.
TEST_P(LateJoinTest, JoinerStartsOnlyWithTheWholeHandedFrame) {
  const auto frame = PatternFrame(3 * kFrameChunkBytes + 100);
  const auto chunks = EncodeFrameChunks(frame);
  auto oversize = chunks[0];
  oversize[10] = std::byte{0x7f};  // announces far more than the cap
  const struct {
    const char* name;
    std::vector<std::vector<std::byte>> sequence;
    bool starts;
    bool logged;       // a sequence cut off at its end is only left waiting
    bool onTimeout;    // refused only once the transfer times out
  } cases[] = {
      {"whole", chunks, true, false, false},
      {"out of order", {chunks[0], chunks[2], chunks[1], chunks[3]}, false, true, false},
      {"missing chunk", {chunks[0], chunks[1], chunks[3]}, false, true, false},
      {"missing last", {chunks[0], chunks[1], chunks[2]}, false, false, true},
      {"oversize announced", {oversize}, false, true, false},
      {"no answer", {}, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture console;
    LateJoin run;
    ASSERT_NO_FATAL_FAILURE(Begin(run, c.name, false));
    ASSERT_TRUE(ServiceUntil([&] { return run.FrameRequests() == 1; }));
    Raise(*run.host, c.sequence);
    if (c.starts) {
      ASSERT_TRUE(ServiceUntil([&] { return run.joining->IsStartConfirmed(); }));
      EXPECT_EQ(run.joining->LocalSlot(), 1);
      EXPECT_EQ(run.joining->TakeJoinFrame(), frame);
    } else {
      Settle();
      EXPECT_EQ(run.joining->IsStartRefused(), !c.onTimeout);
      if (c.onTimeout) PassTransferTimeout();
      EXPECT_TRUE(run.joining->IsStartRefused());
      EXPECT_FALSE(run.joining->IsStartConfirmed());
      EXPECT_FALSE(run.joining->TakeJoinFrame().has_value());
      EXPECT_EQ(console.Contains("frame abandoned"), c.logged);
    }
    // The other device never hears the chunks.
    EXPECT_TRUE(std::none_of(run.joiner->recorder.Events.begin(), run.joiner->recorder.Events.end(),
                             [](const EventData& e) { return e.Code == lockstep_code::kFrameChunk && e.Sender != 0; }));
  }
}

// A playing device with nothing to hand over says so at once, and the
// joiner's start is refused without waiting for the transfer time-out.
TEST_P(LateJoinTest, APartnerWithoutAFrameRefusesTheJoinerAtOnce) {
  const struct {
    const char* name;
    std::function<std::vector<std::byte>()> source;
  } cases[] = {
      {"no frame source", nullptr},
      {"empty frame", [] { return std::vector<std::byte>{}; }},
      {"over the cap", [] { return PatternFrame(kMaxTransferFrameBytes + 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LateJoin run;
    ASSERT_NO_FATAL_FAILURE(Begin(run, c.name, true));
    run.playing->SetFrameSource(c.source);
    ASSERT_TRUE(ServiceUntil([&] { return run.joining->IsStartRefused(); }));
    EXPECT_FALSE(run.joining->IsStartConfirmed());
    EXPECT_EQ(run.FrameRequests(), 1);
  }
}

// A joiner that asks once a chunk has passed waits for the transfer in
// progress to end, then gets a frame of its own.
TEST_P(LateJoinTest, AJoinerAskingMidTransferIsServedNext) {
  const EnterRoomArgs args = LateRoom("queued", 3);
  LateJoin first;
  ASSERT_NO_FATAL_FAILURE(StartHostAlone(first, args, "queued", false));
  ASSERT_NO_FATAL_FAILURE(Join(first, args, "first"));
  ASSERT_TRUE(ServiceUntil([&] { return first.FrameRequests() == 1; }));
  const auto frame = PatternFrame(kFrameChunkBytes + 10);
  const auto chunks = EncodeFrameChunks(frame);
  Raise(*first.host, {chunks[0]});
  Settle();

  LateJoin second;
  second.host = first.host;
  ASSERT_NO_FATAL_FAILURE(Join(second, args, "second"));
  Settle();
  EXPECT_EQ(first.FrameRequests(), 1);  // not asked again while a frame is on its way
  Raise(*first.host, {chunks[1]});
  ASSERT_TRUE(ServiceUntil([&] { return first.joining->IsStartConfirmed() && first.FrameRequests() == 2; }));
  EXPECT_FALSE(second.joining->IsStartConfirmed());
  Raise(*first.host, chunks);
  ASSERT_TRUE(ServiceUntil([&] { return second.joining->IsStartConfirmed(); }));
  EXPECT_EQ(second.joining->LocalSlot(), 2);
  EXPECT_EQ(second.joining->TakeJoinFrame(), frame);
  EXPECT_FALSE(first.joining->IsStartRefused());
}

// Only a device started in the run since its last (re)join hands over a
// frame: a running device that asks again, or devices that both restarted
// and would each wait on the other, are refused and nobody is asked for a
// frame.
TEST_P(LockstepPluginTest, WithoutARunningPartnerTheStartIsRefused) {
  const struct {
    const char* name;
    bool bothRestart;
  } cases[] = {{"a running device asks again", false}, {"both restarted", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnterRoomArgs args = MatchRoom(1, 0, std::string("run-") + c.name);
    args.Options.Plugins = {kLockstepPluginName};
    TestClient& host = Connected(std::string("host-") + c.name);
    ASSERT_TRUE(CreateRoom(host, args));
    TestClient& guest = Connected(std::string("guest-") + c.name);
    ASSERT_TRUE(guest.client.OpJoinRoom(args));
    ASSERT_TRUE(ServiceUntil([&] { return guest.recorder.Joined && host.recorder.Saw("entered 2"); }));
    {
      Device a(sim_, host.client, 2), b(sim_, guest.client, 2);
      ASSERT_TRUE(StartBoth(a.communicator, b.communicator));
      ASSERT_TRUE(Run({&a, &b}, [&] { return b.session.VerifiedTick() >= 20; }));
      if (!c.bothRestart) {
        RelayCommunicator again(guest.client);
        again.RequestStart(2, std::nullopt);
        ASSERT_TRUE(ServiceUntil([&] { return again.IsStartRefused(); }));
      }
    }
    if (c.bothRestart) {
      for (TestClient* device : {&host, &guest}) Server().DropUser(device->client.UserId(), DisconnectCause::ClientTimeout);
      ASSERT_TRUE(ServiceUntil([&] { return !host.recorder.Connected && !guest.recorder.Connected; }));
      for (TestClient* device : {&host, &guest}) {
        ASSERT_TRUE(device->client.Reconnect());
        ASSERT_TRUE(ServiceUntil([&] { return device->recorder.Connected; }));
        ASSERT_TRUE(device->client.OpRejoinRoom(args.RoomName));
        ASSERT_TRUE(ServiceUntil([&] { return device->recorder.Joined; }));
      }
      RelayCommunicator a(host.client), b(guest.client);
      a.RequestStart(2, std::nullopt);
      b.RequestStart(2, std::nullopt);
      ASSERT_TRUE(ServiceUntil([&] { return a.IsStartRefused() && b.IsStartRefused(); }));
    }
    Settle();
    for (TestClient* device : {&host, &guest}) {
      EXPECT_TRUE(std::none_of(device->recorder.Events.begin(), device->recorder.Events.end(),
                               [](const EventData& e) { return e.Code == lockstep_code::kFrameRequest; }));
    }
  }
}

// A device resuming from a frame older than the ticks the plugin still
// holds cannot catch up through the resend: its start is refused.
TEST_P(LockstepPluginTest, AResumeFromAFrameBeforeTheHeldTicksIsRefused) {
  LockstepPluginSettings shortHistory;
  shortHistory.HistoryTicks = 40;
  RegisterLockstepPlugin(Server(), shortHistory);
  std::unique_ptr<Device> a;
  ASSERT_NO_FATAL_FAILURE(RunThenDropGuest(a));
  const auto stale = a->session.SerializeVerified();
  const std::int32_t staleAt = a->session.VerifiedTick();
  ASSERT_TRUE(Run({a.get()}, [&] { return a->session.VerifiedTick() >= staleAt + 100; }));

  ASSERT_TRUE(guest_->client.Reconnect());
  ASSERT_TRUE(ServiceUntil([&] { return guest_->recorder.Connected; }));
  ASSERT_TRUE(guest_->client.OpRejoinRoom("run"));
  ASSERT_TRUE(ServiceUntil([&] { return guest_->recorder.Joined; }));
  RelayCommunicator back(guest_->client);
  back.RequestStart(2, fw::ResumeFrame{staleAt});
  ASSERT_TRUE(ServiceUntil([&] { return back.IsStartRefused(); }));
  EXPECT_FALSE(back.IsStartConfirmed());
}

INSTANTIATE_TEST_SUITE_P(Transports, LockstepPluginTest, ::testing::Values(Transport::InProcess, Transport::Tcp),
                         TransportName);
INSTANTIATE_TEST_SUITE_P(Transports, LateJoinTest, ::testing::Values(Transport::InProcess, Transport::Tcp), TransportName);

}  // namespace
}  // namespace bc::relay::testing
