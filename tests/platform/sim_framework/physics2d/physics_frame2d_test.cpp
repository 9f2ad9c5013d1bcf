// The physics as the simulation sees it: components in a frame, the system
// in the system list, signals to other systems, snapshots and checksums.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/sim_framework/assets/entity_prototype.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/physics2d_schema.h"
#include "platform/sim_framework/physics2d/physics_signals2d.h"
#include "platform/sim_framework/physics2d/physics_state2d.h"
#include "platform/sim_framework/physics2d/physics_system2d.h"

namespace bc::fw {
namespace {

namespace cb = PhysicsCallbacks2D;

// Takes tenths, so Dec(55) is 5.5 and Dec(-19) is -1.9.
FP Dec(int64_t tenths) { return FP::FromFraction(tenths, 10); }
FPVector2 V(FP x, FP y) { return {x, y}; }

// Writes down every contact signal; destroys the entity told of a trigger
// enter when asked to (a projectile used up by its first hit).
class Recorder : public SystemBase,
                 public ISignalOnCollisionEnter2D,
                 public ISignalOnCollisionExit2D,
                 public ISignalOnTriggerEnter2D {
 public:
  std::string_view Name() const override { return "Recorder"; }
  void OnCollisionEnter2D(Frame&, const CollisionInfo2D& c) override { Note("collision-enter", c.Entity, c.Other); }
  void OnCollisionExit2D(Frame&, const CollisionInfo2D& c) override { Note("collision-exit", c.Entity, c.Other); }
  // The line is noted before the entity is destroyed, so the hit that used it up still shows in
  // the log.
  void OnTriggerEnter2D(Frame& f, const TriggerInfo2D& t) override {
    Note("trigger-enter", t.Entity, t.Other);
    if (destroyOnTrigger) f.Destroy(t.Entity);
  }
  // Hands over the lines and leaves the log empty, so each call returns only what was signalled
  // since the last one. Tests call it after a step to tie signals to that step.
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }
  bool destroyOnTrigger = false;

 private:
  // Lines read like "collision-enter 1->2", with the entity that is told first and the other one
  // second. Only the indices are written.
  void Note(const char* what, EntityRef a, EntityRef b) {
    log_.push_back(std::string(what) + " " + std::to_string(a.Index) + "->" + std::to_string(b.Index));
  }
  std::vector<std::string> log_;
};

// Holds a schema, the physics system followed by a recorder, and one frame ready to use. Tests
// that need a second frame get it from NewFrame, and it then shares the same systems and the same
// recorder.
class PhysicsFrame2D : public ::testing::Test {
 protected:
  PhysicsFrame2D() {
    AddPhysics2DComponents(schema_);
    // The position in this list is the layer number, so "Enemy" is layer 1 and "Wall" is layer 4.
    systems_.Add(std::make_unique<PhysicsSystem2D>(
        PhysicsLayers2D{"Default", "Enemy", "Boss", "Character", "Wall", "Enemy_BreakableProjectile"}));
    auto recorder = std::make_unique<Recorder>();
    // The raw pointer is taken before the move because the system list owns the recorder from then
    // on. It stays usable as long as systems_ keeps the recorder.
    recorder_ = recorder.get();
    systems_.Add(std::move(recorder));
    frame_ = NewFrame();
  }

  // The frame points to the fixture's schema and systems, so it must not outlive the fixture.
  // OnInit runs for each new frame, before any step or restore.
  std::unique_ptr<Frame> NewFrame() {
    auto f = std::make_unique<Frame>(SimulationContext{&schema_, &systems_, nullptr});
    f->DeltaTime = FP::FromFraction(1, 60);
    for (const auto& s : systems_.All()) s->OnInit(*f);
    return f;
  }
  // Runs the systems in list order and raises Number only afterwards, so all of them see the same
  // tick number during a step.
  void Step(Frame& f) {
    for (const auto& s : systems_.All()) s->Update(f);
    ++f.Number;
  }
  int32_t Layer(const char* name) { return Physics2D::Layers(*frame_).NameToLayer(name); }

  // Creates a collider without a body; a test that wants it to move under physics adds one itself.
  // With callbacks left at 0 the entity asks for no contact signals.
  EntityRef Circle(Frame& f, FPVector2 at, FP radius, const char* layer, uint32_t callbacks = 0) {
    EntityRef e = f.Create();
    f.Add(e, Transform2D::Create(at));
    PhysicsCollider2D c = PhysicsCollider2D::CreateCircle(radius, Physics2D::Layers(f).NameToLayer(layer));
    c.Callbacks = callbacks;
    f.Add(e, c);
    return e;
  }
  // The extents are half-sizes: a wall at x = 6 with extents (0.5, 5) has its left face at 5.5.
  EntityRef Wall(Frame& f, FPVector2 at, FPVector2 extents) {
    EntityRef e = f.Create();
    f.Add(e, Transform2D::Create(at));
    f.Add(e, PhysicsCollider2D::CreateBox(extents, FP::_0, Physics2D::Layers(f).NameToLayer("Wall")));
    return e;
  }

  // Members are destroyed in reverse order, so frame_ goes before the systems and the schema it
  // points to. Keep this order when adding members.
  Schema schema_;
  SystemList systems_;
  Recorder* recorder_ = nullptr;
  std::unique_ptr<Frame> frame_;
};

TEST_F(PhysicsFrame2D, QueriesSeeTheFrameAsItIsNow) {
  Frame& f = *frame_;
  EntityRef enemy = Circle(f, V(3, 0), 1, "Enemy");
  EntityRef boss = Circle(f, V(-2, 0), 1, "Boss");
  EntityRef wall = Wall(f, V(6, 0), V(Dec(5), 5));
  uint32_t enemies = Physics2D::GetMask(f, {"Enemy", "Boss"});

  // The enemy's nearest point is 2 away and the boss's is 1 away, so both lie within radius 3. The
  // boss comes first although it was created second, since it is the nearer one.
  std::vector<Hit2D> hits = Physics2D::OverlapCircle(f, V(0, 0), 3, enemies);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].Entity, boss);
  EXPECT_EQ(hits[1].Entity, enemy);

  // No step runs in this test, so the smaller count below can only come from reading the transform
  // at the time of the query.
  f.Get<Transform2D>(enemy).Position = V(20, 0);  // moved by a rule after the step
  EXPECT_EQ(Physics2D::OverlapCircle(f, V(0, 0), 3, enemies).size(), 1u);

  // The direction has length 5, yet the distance is expected in world units: 6 - 0.5 = 5.5. A
  // result measured in multiples of the direction would be 1.1.
  std::optional<Hit2D> toWall = Physics2D::Raycast(f, V(0, 0), V(5, 0), 10, Physics2D::GetMask(f, {"Wall"}));
  ASSERT_TRUE(toWall);
  EXPECT_EQ(toWall->Entity, wall);
  EXPECT_EQ(toWall->Distance, Dec(55));
  EXPECT_FALSE(Physics2D::Raycast(f, V(0, 0), V(0, 0), 10)) << "no direction, no hit";
  // Without a mask the ray meets the boss, the wall and the enemy now at x = 20, whose near side
  // is 29 from the start and within the 40 allowed.
  EXPECT_EQ(Physics2D::RaycastAll(f, V(-10, 0), V(1, 0), 40).size(), 3u);
  EXPECT_EQ(Physics2D::OverlapBox(f, V(0, 0), V(3, Dec(5)), FP::_0, enemies).size(), 1u);
}

// The presentation queries the predicted frame through a read-only view.
TEST_F(PhysicsFrame2D, AReadOnlyFrameAnswersAsTheFrameDoesAndStaysUnchanged) {
  Frame& f = *frame_;
  Circle(f, V(3, 0), 1, "Enemy");
  EntityRef wall = Wall(f, V(6, 0), V(Dec(5), 5));
  Step(f);
  const Frame& view = f;
  // Taken before the first query and compared at the end, so a query that wrote to the frame's
  // checksummed state would show up.
  const uint64_t before = view.Checksum();
  const uint32_t walls = Physics2D::GetMask(view, {"Wall"});
  // Reduces hits to their entities so that two results can be compared as lists, order included.
  const auto entities = [](const std::vector<Hit2D>& hits) {
    std::vector<EntityRef> found;
    for (const Hit2D& hit : hits) found.push_back(hit.Entity);
    return found;
  };

  const std::optional<Hit2D> seen = Physics2D::Raycast(view, V(0, 0), V(1, 0), 10, walls);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->Entity, wall);
  EXPECT_EQ(seen->Distance, Physics2D::Raycast(f, V(0, 0), V(1, 0), 10, walls)->Distance);
  EXPECT_EQ(entities(Physics2D::RaycastAll(view, V(-10, 0), V(1, 0), 40)),
            entities(Physics2D::RaycastAll(f, V(-10, 0), V(1, 0), 40)));
  EXPECT_EQ(entities(Physics2D::OverlapCircle(view, V(0, 0), 4)), entities(Physics2D::OverlapCircle(f, V(0, 0), 4)));
  // The box covers x 3 to 7, which takes in part of the enemy (2 to 4) and the whole width of the
  // wall (5.5 to 6.5).
  EXPECT_EQ(entities(Physics2D::OverlapBox(view, V(5, 0), V(2, 2), FP::_0)).size(), 2u);
  EXPECT_EQ(view.Checksum(), before);
}

TEST_F(PhysicsFrame2D, ContactSignalsReachOtherSystemsOncePerContact) {
  Frame& f = *frame_;
  EntityRef enemy = Circle(f, V(-5, 0), 1, "Enemy");
  f.Add(enemy, PhysicsBody2D::CreateDynamic());
  // Only the enemy registers. The hero's collider asks for nothing, so the log holds enemy->hero
  // lines and no hero->enemy ones.
  ASSERT_TRUE(Physics2D::RegisterCallbacks(f, enemy, cb::AllCollision));
  EntityRef hero = Circle(f, V(0, 0), 1, "Character");
  EXPECT_FALSE(Physics2D::RegisterCallbacks(f, f.Create(), cb::AllCollision)) << "no collider";

  std::string enter = "collision-enter " + std::to_string(enemy.Index) + "->" + std::to_string(hero.Index);
  std::string exit = "collision-exit " + std::to_string(enemy.Index) + "->" + std::to_string(hero.Index);
  // 60 per second is about 1 unit per step. The circles touch when the enemy is at x = -2, 3 units
  // on, so ten steps leave several in which it is already pressing against the hero.
  f.Get<PhysicsBody2D>(enemy).Velocity = V(60, 0);  // reaches the hero within the first steps
  std::vector<std::string> log;
  for (int i = 0; i < 10; ++i) {
    Step(f);
    for (auto& line : recorder_->TakeLog()) log.push_back(line);
  }
  EXPECT_EQ(log, std::vector<std::string>{enter}) << "pressing on: no second enter";
  // Moving the enemy away ends the contact in the next step. At -1.9 the circles overlap by 0.1
  // again, which must count as a new contact and not as a stay.
  f.Get<Transform2D>(enemy).Position = V(-5, 0);
  Step(f);
  f.Get<Transform2D>(enemy).Position = V(Dec(-19), 0);
  Step(f);
  EXPECT_EQ(recorder_->TakeLog(), (std::vector<std::string>{exit, enter}));
}

TEST_F(PhysicsFrame2D, AnEntityDestroyedByAReceiverHearsNoMore) {
  Frame& f = *frame_;
  recorder_->destroyOnTrigger = true;
  // The shot overlaps both characters from the first step: each is 1 away and the radii add up to
  // 1.5. Two enters are therefore due in one step, and the first receiver destroys the shot before
  // the second can be told.
  EntityRef shot = Circle(f, V(0, 0), 1, "Enemy_BreakableProjectile", cb::TriggerEnter);
  f.Get<PhysicsCollider2D>(shot).IsTrigger = 1;
  EntityRef first = Circle(f, V(1, 0), Dec(5), "Character");
  Circle(f, V(-1, 0), Dec(5), "Character");
  Step(f);
  EXPECT_EQ(recorder_->TakeLog(), (std::vector<std::string>{"trigger-enter " + std::to_string(shot.Index) + "->" +
                                                            std::to_string(first.Index)}));
  EXPECT_FALSE(f.Exists(shot));
  // A further step shows that nothing left over from the destroyed shot is signalled later.
  Step(f);
  EXPECT_TRUE(recorder_->TakeLog().empty());
}

TEST_F(PhysicsFrame2D, ContactsArePartOfTheChecksumAndSurviveASnapshot) {
  Frame& f = *frame_;
  // At -1.9 the circles overlap by 0.1, so the very first step starts the contact and logs one
  // enter.
  EntityRef enemy = Circle(f, V(Dec(-19), 0), 1, "Enemy", cb::AllCollision);
  f.Add(enemy, PhysicsBody2D::CreateDynamic(FP::_1, Dec(5)));
  Circle(f, V(0, 0), 1, "Character");
  Step(f);
  ASSERT_EQ(recorder_->TakeLog().size(), 1u);

  // The restored frame reports to the same recorder as the original. That is why the log is
  // emptied after each single step below.
  std::unique_ptr<Frame> restored = NewFrame();
  restored->Restore(f.Serialize());
  EXPECT_EQ(restored->Checksum(), f.Checksum());

  // The restored frame remembers the contact: the next step is a stay.
  Step(*restored);
  // The recorder does not listen for stays, so a continuing contact leaves the log empty. Had the
  // restored frame lost its contacts, a second enter would appear here.
  EXPECT_TRUE(recorder_->TakeLog().empty());
  Step(f);
  EXPECT_TRUE(recorder_->TakeLog().empty());
  EXPECT_EQ(restored->Checksum(), f.Checksum());

  // Forgetting the contact changes the checksum.
  for (auto [e, state] : f.Filter<PhysicsState2D>()) f.ResolveList(state.Contacts).Clear();
  // Positions and velocities are still the same in both frames. Only the contact lists differ, so
  // this shows that the lists take part in the checksum.
  EXPECT_NE(restored->Checksum(), f.Checksum());
}

TEST_F(PhysicsFrame2D, EntityTemplatesFillThePhysicsComponents) {
  Frame& f = *frame_;
  // Numbers in a template are raw fixed-point values: 65536 is 1, 32768 is 0.5, 102944 is a
  // quarter turn in radians and 6554 is about 0.1. Layer is a plain layer number.
  EntityPrototype enemy({
      {"Transform2D", core::Json::parse(R"({"Position": [65536, -131072], "Rotation": 102944})")},
      {"PhysicsCollider2D", core::Json::parse(R"({"Shape": "Circle", "Radius": 32768, "Layer": 1})")},
      {"PhysicsBody2D", core::Json::parse(R"({"Drag": 6554, "Enabled": false})")},
  });
  EntityRef e = f.Create(enemy);
  const Transform2D& t = f.Get<Transform2D>(e);
  EXPECT_EQ(t.Position, V(1, -2));
  EXPECT_EQ(t.Rotation, FP::PiOver2);
  EXPECT_EQ(t.PositionTeleportFrame, -1) << "defaults apply to fields the template leaves out";
  const PhysicsCollider2D& c = f.Get<PhysicsCollider2D>(e);
  EXPECT_EQ(c.Shape, ShapeType2D::Circle);
  EXPECT_EQ(c.Radius, FP::_0_50);
  EXPECT_EQ(c.Layer, Layer("Enemy"));
  EXPECT_FALSE(c.Trigger());
  const PhysicsBody2D& b = f.Get<PhysicsBody2D>(e);
  // Kind and Mass are not in the template either, so these are defaults too.
  EXPECT_EQ(b.Kind, BodyKind2D::Dynamic);
  EXPECT_EQ(b.Mass, FP::_1);
  EXPECT_EQ(b.Drag, FP::FromRaw(6554));
  EXPECT_FALSE(b.IsEnabled());

  struct Bad {
    const char* component;
    const char* json;
  };
  // Each entry has a single fault: an unknown shape, a layer above 31, a fraction where a raw
  // integer belongs, a vector with one element, an unknown body kind, and a number in place of a
  // boolean.
  for (const Bad& bad : {Bad{"PhysicsCollider2D", R"({"Shape": "Capsule"})"},
                         Bad{"PhysicsCollider2D", R"({"Layer": 32})"},
                         Bad{"PhysicsCollider2D", R"({"Radius": 0.5})"},
                         Bad{"Transform2D", R"({"Position": [1]})"},
                         Bad{"PhysicsBody2D", R"({"Kind": "Static"})"},
                         Bad{"PhysicsBody2D", R"({"Enabled": 1})"}}) {
    // The prototype is built outside the EXPECT_THROW, so the test expects the bad value to be
    // refused when the entity is created and not before.
    EntityPrototype broken({{bad.component, core::Json::parse(bad.json)}});
    EXPECT_THROW(f.Create(broken), core::FormatException) << bad.component << " " << bad.json;
  }
}

// A busy field of bodies, walls and triggers; returns the checksum of every
// tick and the signals, so two runs can be compared.
std::vector<std::string> RunScene(Frame& f, Recorder& recorder, const std::function<void(Frame&)>& step) {
  // A fixed seed and unsigned arithmetic, which wraps around by definition, give the same numbers
  // on each call. next returns 0 to range - 1 and drops the lowest 8 bits of the state first.
  uint32_t state = 99;
  auto next = [&](int32_t range) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int64_t>((state >> 8) % static_cast<uint32_t>(range));
  };
  // The four walls stand at 12 on each side with half-thickness 1, so their inner faces enclose x
  // and y from -11 to 11. The bodies start between -10 and 10.
  for (int i = 0; i < 4; ++i) {
    EntityRef w = f.Create();
    f.Add(w, Transform2D::Create(i < 2 ? V(i == 0 ? -12 : 12, 0) : V(0, i == 2 ? -12 : 12)));
    f.Add(w, PhysicsCollider2D::CreateBox(i < 2 ? V(1, 13) : V(13, 1)));
  }
  for (int i = 0; i < 40; ++i) {
    EntityRef e = f.Create();
    f.Add(e, Transform2D::Create(V(FP::FromRaw(next(20 * 65536) - 10 * 65536), FP::FromRaw(next(20 * 65536) - 10 * 65536))));
    // Radii run from 0.25 to just under 0.75. Every seventh circle, starting with the first, is a
    // trigger.
    PhysicsCollider2D c = PhysicsCollider2D::CreateCircle(FP::FromRaw(next(32768) + 16384), 1, i % 7 == 0);
    c.Callbacks = cb::AllCollision | cb::AllTrigger;
    f.Add(e, c);
    // Masses run from 0.5 to just under 3.5, so the mass is never zero, and drag stays below 1.
    PhysicsBody2D body = PhysicsBody2D::CreateDynamic(FP::FromRaw(next(3 * 65536) + 32768), FP::FromRaw(next(65536)));
    body.AddLinearImpulse(V(FP::FromRaw(next(16 * 65536) - 8 * 65536), FP::FromRaw(next(16 * 65536) - 8 * 65536)));
    f.Add(e, body);
  }
  std::vector<std::string> trace;
  for (int tick = 0; tick < 240; ++tick) {
    step(f);
    // The checksum comes before the signals of the same tick, so the first difference between two
    // traces shows where the runs parted.
    trace.push_back(std::to_string(f.Checksum()));
    for (auto& line : recorder.TakeLog()) trace.push_back(line);
  }
  return trace;
}

TEST_F(PhysicsFrame2D, TheSameRunTwiceGivesTheSameChecksums) {
  auto step = [this](Frame& f) { Step(f); };
  std::vector<std::string> first = RunScene(*frame_, *recorder_, step);
  // The second run starts on a fresh frame but uses the same system objects. Anything a system
  // kept outside the frame from the first run could therefore show as a difference.
  std::unique_ptr<Frame> again = NewFrame();
  std::vector<std::string> second = RunScene(*again, *recorder_, step);
  EXPECT_EQ(first, second);
  // 240 of the entries are checksums, so a longer trace means that at least one signal was
  // recorded.
  EXPECT_GT(first.size(), 240u) << "the scene produced contacts";
}

// Builds a few bodies bouncing between walls at the first tick.
class Arena : public SystemBase {
 public:
  std::string_view Name() const override { return "Arena"; }
  void OnInit(Frame& f) override {
    // The walls stand at x = -6 and 6 with half-width 0.5, so the bodies have x from -5.5 to 5.5
    // between them.
    for (int side : {-1, 1}) {
      EntityRef w = f.Create();
      f.Add(w, Transform2D::Create(V(FP(6) * FP(side), 0)));
      f.Add(w, PhysicsCollider2D::CreateBox(V(Dec(5), 10)));
    }
    // Six circles start 1 apart on x, alternately 0.3 above and below the axis, with masses 1, 2,
    // 3, 1, 2, 3. Even ones move right and odd ones left, so that neighbours run into each other.
    for (int i = 0; i < 6; ++i) {
      EntityRef e = f.Create();
      f.Add(e, Transform2D::Create(V(FP(i) - FP(3), Dec(i % 2 == 0 ? 3 : -3))));
      PhysicsCollider2D c = PhysicsCollider2D::CreateCircle(Dec(4));
      c.Callbacks = cb::AllCollision;
      f.Add(e, c);
      PhysicsBody2D body = PhysicsBody2D::CreateDynamic(FP(1 + i % 3), Dec(1));
      body.Velocity = V(FP(i % 2 == 0 ? 9 : -9), FP(i) - FP(2));
      f.Add(e, body);
    }
  }
};

// The per-tick input a run carries; the physics reads none of it.
struct NoInput {
  int32_t Unused = 0;
  void Serialize(Serializer& s) { s.Serialize(Unused); }
};

TEST(PhysicsRollback2D, ReSimulatingFromACopiedFrameRetellsTheSameContacts) {
  auto schema = std::make_shared<Schema>();
  AddPhysics2DComponents(*schema);
  schema->SetInput<NoInput>();
  auto systems = std::make_shared<SystemList>();
  systems->Add(std::make_unique<PhysicsSystem2D>());
  systems->Add(std::make_unique<Arena>());
  auto recorder = std::make_unique<Recorder>();
  // The reference is taken before the move. The list owns the recorder afterwards, and the local
  // systems pointer keeps that list alive to the end of the test.
  Recorder& log = *recorder;
  systems->Add(std::move(recorder));
  Simulation sim(schema, systems);

  std::unique_ptr<Frame> f = sim.NewRun(RunSettings{}, core::Json::object());
  std::unique_ptr<Frame> saved = sim.CreateFrame();
  std::vector<std::string> original;
  for (int tick = 1; tick <= 90; ++tick) {
    sim.Step(*f, TickInput{}, true);
    // The copy is taken after tick 30 has finished, so the replay begins with tick 31.
    if (tick == 30) saved->CopyFrom(*f);
    // The log is emptied in the skipped ticks as well; otherwise their signals would be counted as
    // part of tick 31.
    std::vector<std::string> lines = log.TakeLog();
    if (tick <= 30) continue;
    original.push_back(std::to_string(f->Checksum()));
    original.insert(original.end(), lines.begin(), lines.end());
  }
  std::vector<std::string> replayed;
  // Replays ticks 31 to 90 from the copy in the same format as the original trace. If the copy
  // lost its contacts, those in progress at tick 30 would be reported as new enters.
  for (int tick = 31; tick <= 90; ++tick) {
    sim.Step(*saved, TickInput{}, true);
    replayed.push_back(std::to_string(saved->Checksum()));
    for (auto& line : log.TakeLog()) replayed.push_back(line);
  }
  EXPECT_EQ(replayed, original);
  // 60 of the entries are checksums, so the rest must be signals.
  EXPECT_GT(original.size(), 60u) << "contacts happened after the copy";
}

}  // namespace
}  // namespace bc::fw
