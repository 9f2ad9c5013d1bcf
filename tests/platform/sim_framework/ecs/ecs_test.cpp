/*
 * Exercises the simulation framework through the toy game, from entity handles and component
 * storage to snapshots, signals and assets. A Simulation built from a schema and a system list
 * makes the Frame, and the tests then change that frame directly or through Step. Handles are
 * plain values that can outlive what they name, so several checks ask what a stale one gives.
 * Others pin exact orders, bytes and numbers, so a change of behaviour shows up here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/assets/entity_prototype.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/frame_timer.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "tests/platform/sim_framework/toy_game.h"

namespace bc::fw::toy {
namespace {

struct Marker {
  std::int32_t Value;
};

// A frame of the toy schema plus a Marker component with hooks that log.
struct Fixture {
  // Member order matters: the hooks write to log, sim takes schema and the address of assets, and
  // frame comes from sim. Members are built from top to bottom and destroyed in reverse, so log
  // outlives the frame whose hooks use it. The hooks also capture this, so a Fixture must stay
  // where it was built.
  std::vector<std::string> log;
  std::shared_ptr<Schema> schema = [this] {
    auto s = MakeSchema();
    ComponentHooks<Marker> hooks;
    hooks.OnAdded = [this](Frame&, EntityRef e, Marker& m) { log.push_back("added " + std::to_string(e.Index) + "=" + std::to_string(m.Value)); };
    hooks.OnRemoved = [this](Frame&, EntityRef e, Marker& m) { log.push_back("removed " + std::to_string(e.Index) + "=" + std::to_string(m.Value)); };
    hooks.FromJson = [](const core::Json& j, Marker& m) { core::ReadField(j, "Value", m.Value); };
    s->AddComponent<Marker>("Marker", hooks);
    return s;
  }();
  AssetStore assets;
  Simulation sim{schema, MakeSystems(), &assets};
  std::unique_ptr<Frame> frame = sim.NewRun({7, 2, 60}, core::Json::object());
  Frame& f = *frame;
};

// Returns the indices in the order the filter yields them. They are not sorted here, so the
// callers' comparisons test the walk order itself.
std::vector<std::int32_t> Indices(Frame& f) {
  std::vector<std::int32_t> out;
  for (auto [e, body] : f.Filter<Body>()) out.push_back(e.Index);
  return out;
}

TEST(Entities, HandlesCarryVersionsAndNoneRefersToNothing) {
  Fixture x;
  const EntityRef a = x.f.Create();
  const EntityRef b = x.f.Create();
  // The pair is index, then version. Versions start at 1.
  EXPECT_EQ(a, (EntityRef{0, 1}));
  EXPECT_EQ(b, (EntityRef{1, 1}));
  EXPECT_FALSE(x.f.Exists(EntityRef::None()));
  EXPECT_TRUE(EntityRef::None().IsNone());
  EXPECT_TRUE(x.f.Destroy(a));
  // The handle went stale with the first Destroy, so the second finds nothing to do and reports
  // false instead of throwing.
  EXPECT_FALSE(x.f.Destroy(a));
  const EntityRef c = x.f.Create();  // the freed index comes back with a new version
  EXPECT_EQ(c, (EntityRef{0, 2}));
  EXPECT_FALSE(x.f.Exists(a));
  EXPECT_TRUE(x.f.Exists(c));
  EXPECT_EQ(x.f.EntityCount(), 2);
  EXPECT_EQ(x.f.TryGet<Body>(a), nullptr);
  // Reading through a stale handle gives null, but adding through one throws.
  EXPECT_THROW(x.f.Add(a, Body{}), core::InvalidOperationException);
}

TEST(Components, AccessAnswersAsTryGetForLiveStaleAndBareEntities) {
  Fixture x;
  const EntityRef withMarker = x.f.Create();
  x.f.Add(withMarker, Marker{5});
  const EntityRef bare = x.f.Create();
  const EntityRef stale = x.f.Create();
  x.f.Add(stale, Marker{6});
  x.f.Destroy(stale);
  const EntityRef reused = x.f.Create();  // the stale handle's index, a new version
  x.f.Add(reused, Marker{7});
  const auto markers = x.f.Access<Marker>();
  // The last handle has an index no entity was ever given, so a lookup must check the range before
  // the version. The stale and reused handles share index 2 and differ only in version.
  for (const EntityRef e : {withMarker, bare, stale, reused, EntityRef::None(), EntityRef{99, 1}}) {
    EXPECT_EQ(markers.TryGet(e), x.f.TryGet<Marker>(e)) << e.ToString();
  }
  // Without this the loop could pass with both lookups returning null for each handle.
  EXPECT_EQ(markers.TryGet(reused)->Value, 7);
}

TEST(Components, AddGetRemoveAndHooks) {
  Fixture x;
  const EntityRef e = x.f.Create();
  x.f.Add(e, Marker{5});
  x.f.Add(e, Marker{6});  // replaces; no second added hook
  EXPECT_EQ(x.f.Get<Marker>(e).Value, 6);
  EXPECT_TRUE(x.f.Has<Marker>(e));
  EXPECT_FALSE(x.f.Has<Body>(e));
  EXPECT_EQ(x.f.TryGet<Body>(e), nullptr);
  // Get throws where TryGet gives null, so it is for components known to be present.
  EXPECT_THROW(x.f.Get<Body>(e), core::InvalidOperationException);
  Marker& stable = x.f.Get<Marker>(e);
  for (int i = 0; i < 200; ++i) x.f.Add(x.f.Create(), Marker{i});  // storage growth keeps references
  EXPECT_EQ(stable.Value, 6);
  EXPECT_TRUE(x.f.Remove<Marker>(e));
  EXPECT_FALSE(x.f.Remove<Marker>(e));
  const EntityRef d = x.f.Create();
  x.f.Add(d, Marker{9});
  x.f.Destroy(d);
  EXPECT_EQ(x.log.front(), "added 0=5");
  // Entry 0 is the first add, entries 1 to 200 come from the loop, and replacing 5 by 6 logged
  // nothing, so the removal is entry 201. The hook still sees the component, with its current
  // value 6.
  EXPECT_EQ(x.log[201], "removed 0=6");
  // Destroy runs the removed hook for a component still on the entity, just as Remove does.
  EXPECT_EQ(x.log.back(), "removed " + std::to_string(d.Index) + "=9");
  struct Unregistered {
    int v;
  };
  // A type missing from the schema is an error, not a component the entity lacks, so even Has
  // throws.
  EXPECT_THROW(x.f.Has<Unregistered>(e), core::InvalidOperationException);
}

TEST(Filters, AscendingIndexWithDefinedResultsForChangesDuringTheWalk) {
  Fixture x;
  std::vector<EntityRef> e;
  for (int i = 0; i < 6; ++i) e.push_back(x.f.Create());
  // Bodies are added out of order and index 2 gets none, so neither the order of adding nor a
  // plain count could produce the expected list.
  for (int i : {5, 1, 3, 0, 4}) x.f.Add(e[static_cast<std::size_t>(i)], Body{});
  x.f.Add(e[1], Health{1, 0});
  x.f.Add(e[4], Health{1, 0});
  EXPECT_EQ(Indices(x.f), (std::vector<std::int32_t>{0, 1, 3, 4, 5}));
  std::vector<std::int32_t> both;
  for (auto [entity, body, health] : x.f.Filter<Body, Health>()) both.push_back(entity.Index);
  EXPECT_EQ(both, (std::vector<std::int32_t>{1, 4}));

  // During a walk: destroy the current and a later entity, create two (the
  // first reuses a freed index below the cursor, the second a new one above).
  std::vector<std::int32_t> seen;
  // The loop body may destroy the entity it stands on, but must not touch the body reference after
  // that. Only the index is read here, and before the change.
  for (auto [entity, body] : x.f.Filter<Body>()) {
    seen.push_back(entity.Index);
    if (entity.Index == 1) {
      x.f.Destroy(e[1]);
      x.f.Destroy(e[4]);
      x.f.Add(x.f.Create(), Body{});  // takes index 4 again: above the cursor, visited
      x.f.Add(x.f.Create(), Body{});  // index 1: below the cursor, not visited
    }
  }
  // Index 1 is seen once, though a new entity with a Body sits there by the end. Index 4 is seen
  // through its new occupant, as the old one was destroyed before the cursor got that far.
  EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 1, 3, 4, 5}));
  EXPECT_EQ(Indices(x.f), (std::vector<std::int32_t>{0, 1, 3, 4, 5}));
  // Version 2 shows that index 4 now holds the replacement, not the entity made at the start.
  EXPECT_EQ(x.f.EntityAt(4).Version, 2);
}

TEST(FrameHeap, ListsAndInsertionOrderedSetsCopyWithTheFrame) {
  Fixture x;
  auto list = x.f.AllocateList<std::int32_t>();
  auto set = x.f.AllocateHashSet<EntityRef>();
  {
    auto l = x.f.ResolveList(list);
    for (int v : {3, 1, 4, 1, 5}) l.Add(v);
    // Remove takes out only the first match. The list goes 3 1 4 1 5, then 3 4 1 5, then 9 3 4 1 5
    // after the insert, and 9 3 4 1 once the last item is dropped.
    l.Remove(1);
    l.Insert(0, 9);
    l.RemoveAt(l.Count() - 1);
    auto s = x.f.ResolveHashSet(set);
    EXPECT_TRUE(s.Add({4, 1}));
    EXPECT_TRUE(s.Add({2, 1}));
    EXPECT_FALSE(s.Add({4, 1}));
    EXPECT_TRUE(s.Add({7, 1}));
    // Removing {2, 1} and adding it again moves it behind {7, 1}: order follows the latest
    // successful Add, and a rejected duplicate does not move its entry.
    EXPECT_TRUE(s.Remove({2, 1}));
    EXPECT_TRUE(s.Add({2, 1}));
  }
  auto copy = x.sim.CreateFrame();
  // Copies the heap along with the rest, so handles made in x.f resolve in the copy too. Clearing
  // the original list afterwards must leave the copy's four items alone.
  copy->CopyFrom(x.f);
  x.f.ResolveList(list).Clear();
  EXPECT_EQ(copy->ResolveList(list).ToVector(), (std::vector<std::int32_t>{9, 3, 4, 1}));
  EXPECT_EQ(copy->ResolveHashSet(set).ToVector(), (std::vector<EntityRef>{{4, 1}, {7, 1}, {2, 1}}));
  // The copy holds four items, so index 4 is the first one out of range.
  EXPECT_THROW(copy->ResolveList(list).Get(4), core::ArgumentOutOfRangeException);
  // The stale handle below is written out by hand as 1, so the test stops here if the list got
  // another number.
  ASSERT_EQ(list.Handle, 1u);
  x.f.FreeList(list);
  // FreeList also nulls the handle passed to it. Other copies of that handle keep their old
  // number, which is the case tried next.
  EXPECT_TRUE(list.IsNull());
  const List<std::int32_t> stale{1u};  // the handle `list` had
  EXPECT_THROW(x.f.ResolveList(stale), core::InvalidOperationException);  // freed: the generation moved on
  auto reused = x.f.AllocateList<std::int32_t>();
  EXPECT_NE(reused.Handle, stale.Handle);
  // The handle is live but names a list of 32-bit items. Resolving it as 64-bit items must fail
  // rather than read the storage with the wrong item size.
  EXPECT_THROW(x.f.ResolveList(List<std::int64_t>{reused.Handle}), core::InvalidOperationException);
}

TEST(FixedStrings, CapacityAndUtf8Boundaries) {
  String64 s("hello");
  EXPECT_EQ(s.View(), "hello");
  EXPECT_EQ(String64(std::string(70, 'a')).Length(), 64u);
  // 63 ASCII bytes then a 3-byte character: the character does not fit.
  const std::string text = std::string(63, 'a') + "\xE2\x82\xAC";
  // 63 + 3 bytes make 66, over the limit of 64. Cutting at byte 64 would leave the first byte of
  // the character alone, which is not valid UTF-8, so the string ends at 63.
  EXPECT_EQ(String64(text).Length(), 63u);
  EXPECT_EQ(String128(text).View(), text);
  EXPECT_TRUE(String64() == String64(""));
}

TEST(FrameTimers, StartTargetRunningAndUnset) {
  Fixture x;
  // Timers read the frame number and hold no clock of their own, so the test moves time by setting
  // Number instead of stepping.
  x.f.Number = 10;  // DeltaTime is 1/60 (raw 1092)
  const FrameTimer unset;
  EXPECT_FALSE(unset.IsSet());
  EXPECT_FALSE(unset.IsRunning(x.f));
  // An unset timer is neither running nor expired, so a false IsRunning does not by itself mean
  // that time is up.
  EXPECT_FALSE(unset.HasExpired(x.f));
  // 0.1 s / (1/60) = 6.0015 in FP: the ceiling gives 7 frames.
  const FrameTimer t = FrameTimer::FromSeconds(x.f, FP::FromRaw(6554));
  EXPECT_EQ(t.StartFrame, 10);
  EXPECT_EQ(t.TargetFrame, 17);
  x.f.Number = 16;
  EXPECT_TRUE(t.IsRunning(x.f));
  EXPECT_EQ(t.RemainingFrames(x.f), 1);
  // The target frame itself counts as expired: a timer set at 10 with target 17 runs through
  // frames 10 to 16.
  x.f.Number = 17;
  EXPECT_FALSE(t.IsRunning(x.f));
  EXPECT_TRUE(t.HasExpired(x.f));
  // The raw delta is 65536 / 60 cut down to 1092, so a second takes slightly more than 60 frames
  // and the ceiling makes it 61. The timer starts at 17 because Number was left there.
  EXPECT_EQ(FrameTimer::FromSeconds(x.f, FP(1)).TargetFrame, 17 + 61);  // 1 / raw 1092 = 60.01...
}

TEST(RngSession, DrawsAreInRangeAndPinned) {
  RngSession rng = RngSession::FromSeed(42);
  RngSession same = RngSession::FromSeed(42);
  std::vector<std::int64_t> first;
  for (int i = 0; i < 4; ++i) first.push_back(rng.Next(0, 1000));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(same.Next(0, 1000), first[static_cast<std::size_t>(i)]);
  // Pins the sequence for seed 42. Two sessions agreeing with each other would not reveal a
  // changed generator, but these numbers do.
  EXPECT_EQ(first, (std::vector<std::int64_t>{794, 824, 810, 314}));
  bool sawMax = false;
  for (int i = 0; i < 20000; ++i) {
    const auto a = rng.Next(3, 6);
    // Next leaves out the upper bound and NextInclusive can return it. Range checks alone would
    // also pass if 6 never came up, hence sawMax.
    ASSERT_TRUE(a >= 3 && a < 6);
    const auto b = rng.NextInclusive(3, 6);
    ASSERT_TRUE(b >= 3 && b <= 6);
    sawMax |= b == 6;
    const FP c = rng.NextInclusive(FP(0), FP(1));
    ASSERT_TRUE(c >= FP(0) && c <= FP(1));
    const FP d = rng.Next();
    ASSERT_TRUE(d >= FP(0) && d < FP(1));
    // -2 is raw -131072 and the excluded bound is raw -131071, so the range holds one value and
    // each draw must return it.
    const FP e = rng.Next(FP(-2), FP::FromRaw(-131071));
    ASSERT_TRUE(e == FP(-2));
  }
  EXPECT_TRUE(sawMax);
  // An empty range returns its lower bound.
  EXPECT_EQ(rng.Next(5, 5), 5);
  // Both ends of an inclusive FP draw are reachable (random draws hit them
  // too rarely to see): the lowest 64 output bits give the minimum, the
  // highest the maximum. A state below 2^59 does not rotate its output.
  RngSession lowest;
  lowest.State = 0;
  EXPECT_EQ(lowest.NextInclusive(FP(0), FP(1)), FP(0));
  RngSession highest;
  // 0xFFFFC000 fits in 32 bits, so after the shift by 27 the state is still below 2^59 and meets
  // the condition above.
  highest.State = std::uint64_t{0xFFFFC000} << 27;
  EXPECT_EQ(highest.NextInclusive(FP(0), FP(1)), FP(1));
}

TEST(Commands, SerialiseInFieldOrderAndRejectMalformedInput) {
  auto schema = MakeSchema();
  BoostCommand boost;
  // The negative Y checks that the sign survives the round trip.
  boost.Impulse = FPVector2(FP(1), FP::FromRaw(-2));
  ByteWriter w;
  schema->WriteCommand(w, boost);
  const auto bytes = w.Take();
  // Two bytes of command id, then X and Y as 8-byte raw values. Ids follow registration order from
  // 0, so registering a command ahead of this one changes its bytes.
  ASSERT_EQ(bytes.size(), 2u + 16u);
  EXPECT_EQ(bytes[0], std::byte{2});  // after the framework's join command and StrikeCommand
  EXPECT_EQ(bytes[2 + 2], std::byte{1});  // X raw 65536, little-endian
  ByteReader r(bytes);
  auto back = schema->ReadCommand(r);
  ASSERT_NE(CommandAs<BoostCommand>(back.get()), nullptr);
  EXPECT_EQ(CommandAs<BoostCommand>(back.get())->Impulse, boost.Impulse);
  // CommandAs goes by the command's actual type and gives null on a mismatch.
  EXPECT_EQ(CommandAs<StrikeCommand>(back.get()), nullptr);
  const std::vector<std::byte> unknown{std::byte{99}, std::byte{0}};
  ByteReader ru(unknown);
  EXPECT_THROW(schema->ReadCommand(ru), core::FormatException);
  // Dropping a single byte leaves a valid id with a short Y. This must end as an end of stream,
  // while the unknown id above is a format error.
  const std::vector<std::byte> truncated(bytes.begin(), bytes.end() - 1);
  ByteReader rt(truncated);
  EXPECT_THROW(schema->ReadCommand(rt), core::EndOfStreamException);
}

TEST(Snapshots, RoundTripChecksumAndCorruptInput) {
  Fixture x;
  TickInput in;
  // Runs the toy game for 120 ticks, so that the snapshot is taken from a frame in use rather than
  // a new one.
  for (int t = 0; t < 120; ++t) x.sim.Step(x.f, in, true);
  x.f.Add(x.f.Create(), Marker{3});
  const auto bytes = x.f.Serialize();
  auto restored = x.sim.CreateFrame();
  restored->Restore(bytes);
  EXPECT_EQ(restored->Checksum(), x.f.Checksum());
  // Equal bytes say more than equal checksums: writing the restored frame must give the same
  // snapshot again.
  EXPECT_EQ(restored->Serialize(), bytes);
  // The list handle kept in the globals must lead to the same items after Restore, so heap
  // contents and handle numbers have to travel together.
  EXPECT_EQ(restored->ResolveList(restored->Global<ToyGlobals>().Alive).ToVector(),
            x.f.ResolveList(x.f.Global<ToyGlobals>().Alive).ToVector());

  const std::uint64_t before = restored->Checksum();
  restored->Global<ToyGlobals>().Energy += FP::Epsilon;
  EXPECT_NE(restored->Checksum(), before);

  // Every truncation and a flipped header fail cleanly and leave the frame as it was.
  auto target = x.sim.CreateFrame();
  // The target first takes a good snapshot. Its checksum then equals that of x.f, and a failed
  // Restore that had already written something would change it.
  target->Restore(bytes);
  for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{40}, bytes.size() / 2, bytes.size() - 1}) {
    std::vector<std::byte> shorter(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_ANY_THROW(target->Restore(shorter)) << cut;
    EXPECT_EQ(target->Checksum(), x.f.Checksum());
  }
  auto bad = bytes;
  bad[0] = std::byte{0};
  EXPECT_THROW(target->Restore(bad), core::FormatException);
  // This schema comes straight from MakeSchema and lacks the Marker component that Fixture adds,
  // which is enough for Restore to refuse the snapshot.
  Simulation otherGame(MakeSchema(), MakeSystems());
  auto other = otherGame.NewRun({1, 1, 60}, core::Json::object());
  EXPECT_THROW(other->Restore(bytes), core::FormatException);  // another schema
}

TEST(Systems, OnInitOnlyForNewRunsAndSignalsInSystemOrder) {
  Fixture x;
  TickInput in;
  PlayerJoinCommand join;
  join.RuntimePlayerJson = R"({"name":"a"})";
  ByteWriter w;
  x.schema->WriteCommand(w, join);
  // Commands travel as serialised bytes in the slot of the player who sends them, here slot 1. The
  // same input is stepped twice below, so the join arrives twice.
  in.Players[1].Commands.push_back(w.Take());
  x.sim.Step(x.f, in, true);
  EXPECT_FALSE(x.f.Global<ToyGlobals>().Alive.IsNull());  // SpawnSystem.OnInit ran at tick 1
  EXPECT_EQ(x.f.Global<ToyGlobals>().PlayersJoined, 1);
  ASSERT_NE(x.f.RuntimePlayer(1), nullptr);
  EXPECT_EQ(x.f.RuntimePlayer(1)->at("name"), "a");
  x.sim.Step(x.f, in, true);  // the same player again: not its first time
  EXPECT_EQ(x.f.Global<ToyGlobals>().PlayersJoined, 1);

  auto restored = x.sim.CreateFrame();
  restored->Restore(x.f.Serialize());
  // SpawnSystem.OnInit is what fills Alive, so a handle that stays the same over the next step
  // stands for OnInit not having run again.
  const auto alive = restored->Global<ToyGlobals>().Alive;
  x.sim.Step(*restored, TickInput{}, true);  // no OnInit after a restore
  EXPECT_EQ(restored->Global<ToyGlobals>().Alive, alive);
}

// Signals raised inside signals (a section entry raised from a section
// update) reach every receiver in system order.
class ISignalOuter {
 public:
  virtual ~ISignalOuter() = default;
  virtual void OnOuter(Frame& f, std::vector<std::string>& log) = 0;
};
// Each N makes a distinct type, and so a signal kind of its own.
template <int N>
class ISignalInner {
 public:
  virtual ~ISignalInner() = default;
  virtual void OnInner(std::vector<std::string>& log) = 0;
};
// Each system receives all three inner kinds but raises only the one with its own N. Every outer
// call thus brings in a kind not raised before on that frame.
template <int N>
class NestingSystem : public SystemBase, public ISignalOuter, public ISignalInner<0>, public ISignalInner<1>, public ISignalInner<2> {
 public:
  std::string_view Name() const override { return "NestingSystem"; }
  void OnOuter(Frame& f, std::vector<std::string>& log) override {
    log.push_back("outer" + std::to_string(N));
    f.Signal<ISignalInner<N>>([&](ISignalInner<N>& s) { s.OnInner(log); });
  }
  // One override serves all three ISignalInner bases. The number logged is the receiver's, not
  // that of the signal.
  void OnInner(std::vector<std::string>& log) override { log.push_back("inner" + std::to_string(N)); }
};

TEST(Systems, NestedSignalsOfNewKindsKeepTheOuterWalkValid) {
  auto systems = std::make_shared<SystemList>();
  systems->Add(std::make_unique<NestingSystem<0>>());
  systems->Add(std::make_unique<NestingSystem<1>>());
  systems->Add(std::make_unique<NestingSystem<2>>());
  Simulation sim(MakeSchema(), systems);
  auto f = sim.NewRun({1, 1, 60}, core::Json::object());
  std::vector<std::string> log;
  f->Signal<ISignalOuter>([&](ISignalOuter& s) { s.OnOuter(*f, log); });
  // Each of the three outer calls is followed by all three inner receivers, which makes 12
  // entries. A nested signal finishes completely before the outer walk moves on.
  EXPECT_EQ(log, (std::vector<std::string>{"outer0", "inner0", "inner1", "inner2", "outer1", "inner0", "inner1", "inner2",
                                           "outer2", "inner0", "inner1", "inner2"}));
}

TEST(Assets, LoadedByPathAndEntityTemplatesMakeComponents) {
  Fixture x;
  const auto root = std::filesystem::temp_directory_path() / ("bc_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(root / "Resources/EntityPrefab/Etc");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadDirectory reads it.
  std::ofstream(root / "Resources/EntityPrefab/Etc/MarkerEntityPrototype.json")
      << R"({"type":"EntityPrototype","components":{"Marker":{"Value":12},"Health":{"Value":4}}})";
  EXPECT_EQ(x.assets.LoadDirectory(root), 1);
  // The asset's key is its path below root, with forward slashes and without the .json ending.
  const auto* prototype = x.f.FindAsset<EntityPrototype>("Resources/EntityPrefab/Etc/MarkerEntityPrototype");
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(x.f.FindAsset("Resources/EntityPrefab/Etc/Missing"), nullptr);
  const EntityRef e = x.f.Create(*prototype);
  EXPECT_EQ(x.f.Get<Marker>(e).Value, 12);
  EXPECT_EQ(x.f.Get<Health>(e).Value, 4);
  // The hook logs 12, so the value from the JSON is in place before OnAdded runs.
  EXPECT_EQ(x.log.back(), "added " + std::to_string(e.Index) + "=12");

  // The first component named is registered and the second is not. The entity count below must not
  // change, so a failed Create leaves no half-made entity behind.
  const EntityPrototype unknown({{"Marker", core::Json::object()}, {"NoSuchComponent", core::Json::object()}});
  const int before = x.f.EntityCount();
  EXPECT_THROW(x.f.Create(unknown), core::InvalidOperationException);
  EXPECT_EQ(x.f.EntityCount(), before);

  // The good file is still in place, so one unknown type makes the whole load throw.
  std::ofstream(root / "Resources/Broken.json") << R"({"type":"NoSuchClass"})";
  EXPECT_THROW(x.assets.LoadDirectory(root), core::FormatException);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace bc::fw::toy

namespace bc::fw::toy {
namespace {

TEST(Systems, AGameWithoutAnInputRecordSteps) {
  // No input record: stepping, even with input bytes offered, must not touch slot storage.
  Simulation sim(std::make_shared<Schema>(), std::make_shared<SystemList>());
  auto f = sim.NewRun({3, 2, 60}, core::Json::object());
  TickInput input;
  const std::byte stray[] = {std::byte{1}, std::byte{2}};
  input.Players[0].Input.assign(std::begin(stray), std::end(stray));
  sim.Step(*f, input, true);
  sim.Step(*f, TickInput{}, true);
  // A new run starts at frame 0 and each Step adds one, also with no systems and an empty schema.
  EXPECT_EQ(f->Number, 2);
}

}  // namespace
}  // namespace bc::fw::toy
