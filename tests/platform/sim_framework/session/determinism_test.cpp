/*
 * Plays the toy game for thousands of ticks and checks that its state stays identical in a second
 * run, after restoring a snapshot, between two devices with network delay, and when a device
 * leaves and returns. Each test compares per-tick checksums with the reference run from LocalRun.
 * A Journal, attached before the session starts, collects checksums and presentation events, while
 * a Driver feeds the scripted players and steps the session.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "platform/sim_framework/session/in_process_network.h"
#include "platform/sim_framework/session/session.h"
#include "tests/platform/sim_framework/toy_game.h"

namespace bc::fw::toy {
namespace {

constexpr std::int32_t kTicks = 10000;
using Checksums = std::map<std::int32_t, std::uint64_t>;

// Records what one device's presentation receives.
struct Journal : PresentationSink {
  // Multisets keep duplicates, so an event handed over twice makes a comparison fail instead of
  // going unseen.
  std::multiset<std::pair<std::int32_t, std::int32_t>> spawned;  // (tick, spawn number)
  std::multiset<std::pair<std::int32_t, std::int32_t>> strikes;  // (slot, tick)
  std::multiset<std::int32_t> milestones;
  int haptics = 0;
  std::multiset<std::pair<std::int32_t, std::int64_t>> timeScales;  // (tick, raw scale)
  int logs = 0;
  int cancelled = 0;
  Checksums checksums;

  // The handlers hold a pointer to this journal, so it must stay at its address for as long as the
  // session steps.
  void Attach(Session& s) {
    // Only ticks of the compared span count: a device may predict beyond it.
    s.Events().Subscribe<EventSpawned>([this](const Frame& f, const EventSpawned& e) {
      if (f.Number <= kTicks) spawned.insert({f.Number, e.Number});
    });
    s.Events().Subscribe<EventStrike>([this](const Frame& f, const EventStrike& e) {
      if (f.Number <= kTicks) strikes.insert({e.Slot, e.Tick});
    });
    // There is no tick filter here: after tick 10000 the next milestone would only come at 10100.
    s.Events().Subscribe<EventMilestone>([this](const Frame& f, const EventMilestone& e) {
      EXPECT_TRUE(f.IsVerified());
      milestones.insert(e.Tick);
    });
    s.Events().SubscribeCancelled<EventSpawned>([this](std::int32_t, const EventSpawned&) { ++cancelled; });
    s.Events().SetSink(this);
    s.OnVerifiedTick.Add([this](const Frame& f) { checksums[f.Number] = f.Checksum(); });
  }
  void OnHaptic(const Frame& f, std::int32_t) override { haptics += f.Number <= kTicks; }
  void OnLog(const Frame& f, LogLevel, std::string_view) override { logs += f.Number <= kTicks; }
  void OnTimeScale(const Frame& f, FP scale) override {
    if (f.Number <= kTicks) timeScales.insert({f.Number, scale.Raw()});
  }
};

SessionConfig LocalConfig(std::vector<int> slots = {0, 1}) {
  SessionConfig c;
  c.Run = {42, 2, 60};
  c.LocalSlots = std::move(slots);
  return c;
}

// Two devices in one process: A plays slot 0, B slot 1.
struct PairRoom {
  // Both sessions share this one simulation, which works because the toy systems have no data
  // members: the game state lives in the frames.
  Simulation sim = MakeSimulation();
  // The endpoints below are made by net, so it has to be declared before them.
  InProcessNetwork net;
  InProcessNetwork::Endpoint& endA = net.AddEndpoint();
  InProcessNetwork::Endpoint& endB = net.AddEndpoint();
  SessionConfig configA = LocalConfig({0});
  SessionConfig configB = LocalConfig({1});
};

// Differences are reported at the first tick where two runs part.
void ExpectSameChecksums(const Checksums& expected, const Checksums& actual, std::int32_t from, std::int32_t to) {
  for (std::int32_t t = from; t <= to; ++t) {
    auto a = expected.find(t);
    auto b = actual.find(t);
    // ASSERT leaves only this function: the first gap or mismatch ends the loop, but the calling
    // test runs on. A missing tick is reported as such and not as a differing checksum.
    ASSERT_TRUE(a != expected.end() && b != actual.end()) << "tick " << t << " missing";
    ASSERT_EQ(a->second, b->second) << "runs part at tick " << t;
  }
}

struct Reference {
  Journal journal;
  std::vector<std::byte> snapshotAt5000;
};

const Reference& LocalRun() {
  // Built on the first call and reused by later tests in the same process, so the reference ticks
  // are played only once.
  static const Reference reference = [] {
    Reference r;
    Simulation sim = MakeSimulation();
    Session session(sim, LocalConfig());
    r.journal.Attach(session);
    session.OnVerifiedTick.Add([&r](const Frame& f) {
      if (f.Number == 5000) r.snapshotAt5000 = f.Serialize();
    });
    session.Start(core::Json{{"Seed", 42}});
    Driver driver(session, {0, 1});
    while (session.VerifiedTick() < kTicks) driver.Step();
    return r;
  }();
  return reference;
}

TEST(Determinism, TwoLocalRunsGiveIdenticalChecksums) {
  const auto& first = LocalRun();
  Simulation sim = MakeSimulation();
  Session session(sim, LocalConfig());
  Journal journal;
  journal.Attach(session);
  session.Start(core::Json{{"Seed", 42}});
  Driver driver(session, {0, 1});
  while (session.VerifiedTick() < kTicks) driver.Step();
  ExpectSameChecksums(first.journal.checksums, journal.checksums, 1, kTicks);
  EXPECT_EQ(session.Verified().Global<ToyGlobals>().PlayersJoined, 2);
  EXPECT_GT(session.Verified().Global<ToyGlobals>().Spawned, 100);
  EXPECT_GT(session.Verified().Global<ToyGlobals>().Strikes, 100);
}

TEST(Determinism, SnapshotRoundTripAtTick5000ContinuesIdentically) {
  const auto& reference = LocalRun();
  ASSERT_FALSE(reference.snapshotAt5000.empty());
  Simulation sim = MakeSimulation();
  Session session(sim, LocalConfig());
  Journal journal;
  journal.Attach(session);
  // The driver carries on from the restored tick, so it feeds 5001 next. The scripts depend only
  // on tick and slot, so they give the same input as in the reference run.
  session.StartFromSnapshot(reference.snapshotAt5000);
  EXPECT_EQ(session.VerifiedTick(), 5000);
  EXPECT_EQ(session.Verified().Checksum(), reference.journal.checksums.at(5000));
  EXPECT_EQ(session.Verified().Serialize(), reference.snapshotAt5000);
  Driver driver(session, {0, 1});
  while (session.VerifiedTick() < kTicks) driver.Step();
  ExpectSameChecksums(reference.journal.checksums, journal.checksums, 5001, kTicks);
}

TEST(Determinism, LockstepPairWithLateRemoteInputMatchesTheLocalRun) {
  const auto& reference = LocalRun();
  PairRoom room;
  room.endA.SetLatency(5);  // what B sends reaches A five updates late
  room.endB.SetLatency(1);
  Session a(room.sim, room.configA, &room.endA);
  Session b(room.sim, room.configB, &room.endB);
  Journal ja, jb;
  ja.Attach(a);
  jb.Attach(b);
  a.Start(core::Json{{"Seed", 42}});
  b.Start(core::Json{{"Seed", 42}});
  Driver da(a, {0});
  Driver db(b, {1});
  while (a.VerifiedTick() < kTicks || b.VerifiedTick() < kTicks) {
    da.Step();
    db.Step();
  }
  ExpectSameChecksums(reference.journal.checksums, ja.checksums, 1, kTicks);
  ExpectSameChecksums(reference.journal.checksums, jb.checksums, 1, kTicks);
  EXPECT_GT(a.Rollbacks(), 100);
  // More re-simulated ticks than rollbacks means that a rollback replays more than one tick on
  // average.
  EXPECT_GT(a.ResimulatedTicks(), a.Rollbacks());

  for (const Journal* j : {&ja, &jb}) {
    // Verified-only: exactly once per milestone, from verified frames only.
    EXPECT_EQ(j->milestones, reference.journal.milestones);
    EXPECT_EQ(j->milestones.size(), static_cast<std::size_t>(kTicks / 100));
    EXPECT_EQ(j->logs, kTicks / 100);
    // Spawns are predicted and re-simulated many times on A, handed over once.
    EXPECT_EQ(j->spawned, reference.journal.spawned);
    // A wrong guess about the other player's input cannot change a spawn event: only SpawnSystem
    // draws from the frame's random numbers, and its timer and counter do not depend on input.
    EXPECT_EQ(j->cancelled, 0);
    // Strikes of the late peer first appear in a re-simulation on A and are
    // handed over then, once each.
    EXPECT_EQ(j->strikes, reference.journal.strikes);
    // InputSystem asks for one haptic and one time scale with each strike event, so the counts
    // must agree.
    EXPECT_EQ(j->haptics, static_cast<int>(reference.journal.strikes.size()));
    EXPECT_EQ(j->timeScales, reference.journal.timeScales);
  }
  EXPECT_EQ(reference.journal.timeScales.size(), reference.journal.strikes.size());
  std::set<std::pair<std::int32_t, std::int32_t>> unique(ja.strikes.begin(), ja.strikes.end());
  EXPECT_EQ(unique.size(), ja.strikes.size());
  // Slot 1 tries to strike on ticks 20, 117, 214 and so on, at most 103 times in 10000 ticks; more
  // than 50 shows that the late commands do take effect.
  EXPECT_GT(std::count_if(ja.strikes.begin(), ja.strikes.end(), [](const auto& s) { return s.first == 1; }), 50);
}

TEST(Determinism, RejoinFromASerialisedFrameContinuesInLockstep) {
  const auto& reference = LocalRun();
  PairRoom room;
  room.endA.SetLatency(2);
  Session a(room.sim, room.configA, &room.endA);
  auto b = std::make_unique<Session>(room.sim, room.configB, &room.endB);
  Journal ja;
  ja.Attach(a);
  a.Start(core::Json{{"Seed", 42}});
  b->Start(core::Json{{"Seed", 42}});
  Driver da(a, {0});
  auto db = std::make_unique<Driver>(*b, std::vector<int>{1});
  while (b->VerifiedTick() < 3000) {
    da.Step();
    db->Step();
  }
  const auto saved = b->SerializeVerified();
  // Read back rather than assumed to be 3000, since the comparison at the end starts right after
  // this tick.
  const std::int32_t savedTick = b->VerifiedTick();
  // The driver points to the session, so it goes first.
  db.reset();
  b.reset();  // the device leaves; its endpoint stays with the room

  for (int i = 0; i < 50; ++i) da.Step();  // A runs on and stalls at its prediction limit
  Session c(room.sim, room.configB, &room.endB);
  Journal jc;
  jc.Attach(c);
  c.StartFromSnapshot(saved);
  EXPECT_EQ(c.VerifiedTick(), savedTick);
  Driver dc(c, {1});
  while (a.VerifiedTick() < 6000 || c.VerifiedTick() < 6000) {
    da.Step();
    dc.Step();
  }
  ExpectSameChecksums(reference.journal.checksums, ja.checksums, 1, 6000);
  // The rejoined session has no checksums of its own from before the snapshot, hence the later
  // start.
  ExpectSameChecksums(reference.journal.checksums, jc.checksums, savedTick + 1, 6000);
}

}  // namespace
}  // namespace bc::fw::toy
