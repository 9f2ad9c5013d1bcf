/*
 * Steps small hand-built worlds and checks where bodies end up, how their velocities change and
 * which contact events come out, then compares the fast pair search with a full scan. Most tests
 * add colliders, attach bodies to some of them, step the world and read the same entries again.
 * Events are turned into short texts so that a whole step can be compared at once, order included.
 * A time step of zero is used where only the contact handling matters, since nothing then moves by
 * its velocity.
 */
#include "platform/sim_framework/physics2d/physics_step2d.h"
#include "platform/sim_framework/physics2d/collider_proxy2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/sim_framework/physics2d/step_world.h"

namespace bc::fw {
namespace {

using testing::StepWorld;
namespace cb = PhysicsCallbacks2D;

// Takes hundredths here, so Dec(50) is 0.5 and Dec(1) is 0.01.
FP Dec(int64_t hundredths) { return FP::FromFraction(hundredths, 100); }
FPVector2 V(FP x, FP y) { return {x, y}; }
const FP kDt = FP::FromFraction(1, 60);

// Gives texts such as "trigger-stay 1->2", using only the entity indices. A flag outside the six
// cases shows as "?", which makes the comparison fail visibly.
std::string Describe(const ContactEvent2D& e) {
  const char* name = "?";
  switch (e.Flag) {
    case cb::CollisionEnter: name = "collision-enter"; break;
    case cb::CollisionStay: name = "collision-stay"; break;
    case cb::CollisionExit: name = "collision-exit"; break;
    case cb::TriggerEnter: name = "trigger-enter"; break;
    case cb::TriggerStay: name = "trigger-stay"; break;
    case cb::TriggerExit: name = "trigger-exit"; break;
  }
  return std::string(name) + " " + std::to_string(e.Entity.Index) + "->" + std::to_string(e.Other.Index);
}

std::vector<std::string> Describe(const std::vector<ContactEvent2D>& events) {
  std::vector<std::string> out;
  for (const ContactEvent2D& e : events) out.push_back(Describe(e));
  return out;
}

TEST(PhysicsStep2D, ImpulseAgainstAWallStopsAtTheWall) {
  struct Case {
    const char* name;
    FP speed;
    FP wallHalfThickness;
  };
  // In the last case the ball covers about 1.67 units per step, while the wall is 0.02 thick and
  // the ball 1 wide. Testing only the end position of a step could miss the wall altogether.
  for (const Case& c : {Case{"slow into a thick wall", 3, 1}, Case{"fast into a thick wall", 60, 1},
                        Case{"fast into a thin wall", 100, Dec(1)}}) {
    StepWorld world;
    auto& ball = StepWorld::WithBody(world.AddCircle(V(0, 0), Dec(50)), PhysicsBody2D::CreateDynamic());
    auto& wall = world.AddBox(V(5, 0), V(c.wallHalfThickness, 5));
    ball.Body.AddLinearImpulse(V(c.speed, 0));
    for (int i = 0; i < 120; ++i) world.Step(kDt);
    FP face = FP(5) - c.wallHalfThickness;
    // The comparison is exact: the ball's centre rests at 4 - 0.5 = 3.5 for the thick walls and at
    // 4.99 - 0.5 = 4.49 for the thin one.
    EXPECT_EQ(ball.Transform.Position.X, face - Dec(50)) << c.name << ": resting against the face";
    EXPECT_EQ(ball.Transform.Position.Y, FP::_0) << c.name;
    EXPECT_EQ(ball.Body.Velocity, FPVector2{}) << c.name << ": the velocity into the wall is gone";
    EXPECT_EQ(wall.Transform.Position, V(5, 0)) << c.name << ": walls do not move";
  }
}

TEST(PhysicsStep2D, SlidesAlongAWallKeepingTheTangentialVelocity) {
  StepWorld world;
  auto& ball = StepWorld::WithBody(world.AddCircle(V(0, 0), Dec(50)), PhysicsBody2D::CreateDynamic());
  // The wall's left face is at x = 1, so the ball stops at 0.5. It is 100 long, so the ball cannot
  // slide off its end within the 60 steps.
  world.AddBox(V(2, 0), V(1, 50));
  ball.Body.Velocity = V(6, 3);
  for (int i = 0; i < 60; ++i) world.Step(kDt);
  EXPECT_EQ(ball.Transform.Position.X, Dec(50));
  EXPECT_EQ(ball.Body.Velocity.X, FP::_0);
  EXPECT_EQ(ball.Body.Velocity.Y, FP(3));
  EXPECT_GT(ball.Transform.Position.Y, FP(2));
}

TEST(PhysicsStep2D, DragSlowsDynamicBodiesAndImpulsesDivideByMass) {
  StepWorld world;
  // The arguments are mass and drag: light has 1 and 1, heavy 4 and 0, stopped 1 and 4.
  auto& light = StepWorld::WithBody(world.Add(V(0, 0)), PhysicsBody2D::CreateDynamic(1, 1));
  auto& heavy = StepWorld::WithBody(world.Add(V(0, 10)), PhysicsBody2D::CreateDynamic(4, 0));
  auto& stopped = StepWorld::WithBody(world.Add(V(0, 20)), PhysicsBody2D::CreateDynamic(1, 4));
  light.Body.AddLinearImpulse(V(10, 0));
  heavy.Body.AddLinearImpulse(V(10, 0));
  stopped.Body.AddLinearImpulse(V(10, 0));
  // An impulse changes the velocity at once, before any step: 10 / 4 = 2.5.
  EXPECT_EQ(heavy.Body.Velocity, V(Dec(250), 0));

  world.Step(FP::_0_50);  // light keeps 1 - 1 * 0.5 of its velocity
  EXPECT_EQ(light.Body.Velocity, V(5, 0));
  // Drag is applied before the move: the velocity drops from 10 to 5 first, and 5 * 0.5 gives 2.5.
  // Moving first would have given 5.
  EXPECT_EQ(light.Transform.Position, V(Dec(250), 0));
  EXPECT_EQ(heavy.Transform.Position, V(Dec(125), 10));
  // Here 1 - 4 * 0.5 is -1, and the factor is held at 0 so that the body does not turn round.
  EXPECT_EQ(stopped.Body.Velocity, FPVector2{}) << "drag * dt above 1 stops, never reverses";
  world.Step(FP::_0_50);
  EXPECT_EQ(light.Body.Velocity, V(Dec(250), 0));
  EXPECT_EQ(light.Transform.Position, V(Dec(375), 0));
}

TEST(PhysicsStep2D, KinematicBodiesPushWithoutBeingPushed) {
  StepWorld world;
  auto& pusher = StepWorld::WithBody(world.AddCircle(V(0, 0), 1), PhysicsBody2D::CreateKinematic());
  auto& ball = StepWorld::WithBody(world.AddCircle(V(3, 0), 1), PhysicsBody2D::CreateDynamic());
  pusher.Body.Velocity = V(2, 0);
  pusher.Body.AddLinearImpulse(V(0, 100));
  EXPECT_EQ(pusher.Body.Velocity, V(2, 0)) << "impulses do not reach kinematic bodies";
  for (int i = 0; i < 60; ++i) world.Step(kDt);
  // 1/60 is not exact in fixed point. It is 1092 raw units, so 60 steps at speed 2 give 131040
  // instead of 131072, which is why a small tolerance is needed.
  EXPECT_NEAR(pusher.Transform.Position.X.Raw(), FP(2).Raw(), 64) << "two seconds' worth of 1/60 steps";
  EXPECT_EQ(pusher.Transform.Position.Y, FP::_0);
  EXPECT_GE((ball.Transform.Position - pusher.Transform.Position).Magnitude(), FP(2));
  EXPECT_GT(ball.Transform.Position.X, FP(3)) << "the dynamic ball was pushed ahead";

  StepWorld walls;
  auto& ghost = StepWorld::WithBody(walls.AddCircle(V(0, 0), Dec(50)), PhysicsBody2D::CreateKinematic());
  walls.AddBox(V(1, 0), V(Dec(10), 5));
  ghost.Body.Velocity = V(2, 0);
  // One step of a whole second carries the circle from 0 to 2, straight through the wall at x = 1.
  walls.Step(FP::_1);
  EXPECT_EQ(ghost.Transform.Position, V(2, 0)) << "walls do not stop kinematic bodies";
}

TEST(PhysicsStep2D, SwitchedOffBodiesStandStillAndBlockLikeWalls) {
  StepWorld world;
  auto& sleeper = StepWorld::WithBody(world.AddCircle(V(0, 0), 1), PhysicsBody2D::CreateDynamic());
  auto& ball = StepWorld::WithBody(world.AddCircle(V(-3, 0), 1), PhysicsBody2D::CreateDynamic());
  sleeper.Body.SetEnabled(false);
  // The impulse still goes into the velocity of a switched-off body, which merely does not move.
  // The last check depends on this.
  sleeper.Body.AddLinearImpulse(V(1, 0));
  ball.Body.Velocity = V(6, 0);
  for (int i = 0; i < 60; ++i) world.Step(kDt);
  EXPECT_EQ(sleeper.Transform.Position, V(0, 0));
  // The radii add up to 2, so the ball comes to rest just touching the sleeper at the origin.
  EXPECT_EQ(ball.Transform.Position, V(-2, 0));
  EXPECT_EQ(ball.Body.Velocity, FPVector2{});

  sleeper.Body.SetEnabled(true);
  world.Step(FP::_1);
  EXPECT_EQ(sleeper.Transform.Position, V(1, 0)) << "switched on, it moves with the kept velocity";
}

TEST(PhysicsStep2D, DynamicCirclesSeparateByMass) {
  StepWorld world;
  auto& a = StepWorld::WithBody(world.AddCircle(V(0, 0), 1), PhysicsBody2D::CreateDynamic(1));
  auto& b = StepWorld::WithBody(world.AddCircle(V(Dec(150), 0), 1), PhysicsBody2D::CreateDynamic(3));
  a.Body.Velocity = V(1, 0);
  b.Body.Velocity = V(-1, 0);
  world.Step(FP::_0);  // no motion: only the overlap of 0.5 is removed
  EXPECT_EQ(b.Transform.Position.X - a.Transform.Position.X, FP(2));
  // The shares are the other way round from the masses: the light one moves 3/4 of 0.5, which is
  // 0.375, and the heavy one 0.125. Dec(375) is 3.75, hence the division by 10.
  EXPECT_EQ(a.Transform.Position.X, -Dec(375) / FP(10)) << "the light one moves three quarters";
  EXPECT_EQ(a.Body.Velocity.X, b.Body.Velocity.X) << "the closing velocity is gone";
  EXPECT_EQ(a.Body.Velocity.X, -FP::_0_50) << "momentum kept: 1 * 1 + 3 * -1 = 4 * -0.5";
}

TEST(PhysicsStep2D, CollisionEnterFiresOncePerContactAndAgainAfterSeparation) {
  StepWorld world;
  // Stay is not requested, so a step in which the contact merely continues yields an empty list.
  auto& mover = StepWorld::WithBody(world.AddCircle(V(-5, 0), 1, cb::CollisionEnter | cb::CollisionExit),
                                    PhysicsBody2D::CreateDynamic());
  world.AddCircle(V(0, 0), 1);  // static, not registered
  std::vector<std::vector<std::string>> seen;
  // The position is set again before each step because the step pushes the mover out to -2. The
  // three equal values keep the contact going for three steps and should give a single enter.
  const FP xs[] = {-5, Dec(-150), Dec(-150), Dec(-150), -5, Dec(-190)};
  for (FP x : xs) {
    mover.Transform.Position = V(x, 0);
    seen.push_back(Describe(world.Step(kDt)));
  }
  std::vector<std::vector<std::string>> expected = {
      {}, {"collision-enter 1->2"}, {}, {}, {"collision-exit 1->2"}, {"collision-enter 1->2"}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(mover.Transform.Position.X, FP(-2)) << "pushed out to touching";
}

TEST(PhysicsStep2D, TriggersReportEveryKindAndNeverPush) {
  StepWorld world;
  // A trigger without a body (moved by its transform) meets a wall, a
  // dynamic ball and another trigger; two static solids never collide.
  auto& shot = world.AddCircle(V(0, 0), 1, cb::AllTrigger | cb::AllCollision);
  // The trigger at the origin overlaps entities 2, 3 and 4 from the start. The ball is about 1.77
  // away, less than the two radii of 1 together, and clear of the wall, so only a push from a
  // trigger could move it.
  shot.Collider.IsTrigger = 1;
  world.AddBox(V(Dec(150), 0), V(1, 1));                                            // 2: wall
  auto& ball = StepWorld::WithBody(world.AddCircle(V(Dec(-50), Dec(170)), 1), PhysicsBody2D::CreateDynamic());  // 3
  auto& other = world.AddCircle(V(Dec(-150), 0), 1);                                // 4: trigger
  other.Collider.IsTrigger = 1;
  auto& solidA = world.AddCircle(V(20, 0), 1, cb::AllCollision);                    // 5
  world.AddCircle(V(21, 0), 1);                                                     // 6
  (void)solidA;

  // Entities 5 and 6 overlap as well and 5 asks for all collision events, yet no line for them may
  // appear because neither has a body.
  EXPECT_EQ(Describe(world.Step(kDt)),
            (std::vector<std::string>{"trigger-enter 1->2", "trigger-enter 1->3", "trigger-enter 1->4"}));
  EXPECT_EQ(ball.Transform.Position, V(Dec(-50), Dec(170))) << "a trigger pushes nothing";
  EXPECT_EQ(Describe(world.Step(kDt)),
            (std::vector<std::string>{"trigger-stay 1->2", "trigger-stay 1->3", "trigger-stay 1->4"}));
  shot.Transform.Position = V(-10, -10);
  EXPECT_EQ(Describe(world.Step(kDt)),
            (std::vector<std::string>{"trigger-exit 1->2", "trigger-exit 1->3", "trigger-exit 1->4"}));
}

TEST(PhysicsStep2D, EventsComeInPairOrderBothSidesLowerIndexFirst) {
  StepWorld world;
  uint32_t all = cb::AllCollision;
  // 1 and 3 are dynamic and touch 2 (static); 4 touches 3. Every one registered.
  auto& a = StepWorld::WithBody(world.AddCircle(V(-2, 0), 1, all), PhysicsBody2D::CreateDynamic());
  world.AddCircle(V(0, 0), 1, all);
  auto& c = StepWorld::WithBody(world.AddCircle(V(2, 0), 1, all), PhysicsBody2D::CreateDynamic());
  world.AddCircle(V(2, 2), 1, all);
  // Each pair is exactly 2 apart, so touching is enough for a contact. Within a pair the lower
  // index hears first, and the pairs themselves are sorted by their lower and then their higher
  // index.
  EXPECT_EQ(Describe(world.Step(FP::_0)),
            (std::vector<std::string>{"collision-enter 1->2", "collision-enter 2->1", "collision-enter 2->3",
                                      "collision-enter 3->2", "collision-enter 3->4", "collision-enter 4->3"}));
  // Moving 1 and 3 away breaks all three pairs at once, since 2 and 4 were only touching those
  // two.
  a.Transform.Position = V(-10, 0);
  c.Transform.Position = V(10, 0);
  EXPECT_EQ(Describe(world.Step(FP::_0)),
            (std::vector<std::string>{"collision-exit 1->2", "collision-exit 2->1", "collision-exit 2->3",
                                      "collision-exit 3->2", "collision-exit 3->4", "collision-exit 4->3"}));
}

TEST(PhysicsStep2D, CollisionNormalsPointAwayFromTheOther) {
  StepWorld world;
  StepWorld::WithBody(world.AddCircle(V(-2, 0), 1, cb::CollisionEnter), PhysicsBody2D::CreateDynamic());
  world.AddBox(V(0, 0), V(1, 1), cb::CollisionEnter);
  std::vector<ContactEvent2D> events = world.Step(FP::_0);
  ASSERT_EQ(events.size(), 2u);
  // The first event belongs to the ball on the left and points left, away from the box. The box's
  // own event has the opposite normal.
  EXPECT_EQ(events[0].Normal, V(-1, 0));
  EXPECT_EQ(events[1].Normal, V(1, 0));
}

// Scenes a pair finder could get wrong: a random scatter of turned boxes and
// circles, a column bunched on one x (as a wave of enemies walks in), long
// walls spanning many cells, negative coordinates and bounds that touch
// exactly at the margin.
std::vector<ColliderProxy2D> PairScene(int scene) {
  // The seed is set anew on each call, so a scene has the same shapes every time it is built.
  uint32_t state = 7;
  auto next = [&](int32_t range) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int64_t>((state >> 8) % static_cast<uint32_t>(range));
  };
  std::vector<ColliderProxy2D> proxies;
  auto add = [&](Transform2D t, PhysicsCollider2D c) {
    // Entity indices start at 1 and follow the order in the list, so the proxies are sorted by
    // entity.
    proxies.push_back(MakeColliderProxy(EntityRef{static_cast<int32_t>(proxies.size()) + 1, 1}, t, c, nullptr));
  };
  for (int i = 0; i < 200; ++i) {
    FP x = FP::FromRaw(next(30 * 65536));
    FP y = FP::FromRaw(next(30 * 65536));
    if (scene == 1) x = FP::FromRaw(next(65536 / 4));  // bunched on x
    if (scene == 2) x -= FP(40), y -= FP(40);          // below the origin
    // The angle runs from 0 to just under a full turn: 411774 / 65536 is about 6.283.
    Transform2D t = Transform2D::Create(V(x, y), FP::FromRaw(next(411775)));
    // The added 1 keeps widths and radii above zero. Boxes get a half-width of at most 1 and
    // circles a radius of at most 2.
    add(t, i % 3 == 0 ? PhysicsCollider2D::CreateBox(V(FP::FromRaw(next(65536) + 1), FP(1)))
                      : PhysicsCollider2D::CreateCircle(FP::FromRaw(next(2 * 65536) + 1)));
  }
  if (scene == 2) {
    // Two bars, 40 long and 1 thick, lie along the lower and left edges of the scatter, so each
    // has many possible partners.
    add(Transform2D::Create(V(FP(-25), FP(-41))), PhysicsCollider2D::CreateBox(V(FP(20), FP::_0_50)));
    add(Transform2D::Create(V(FP(-41), FP(-25))), PhysicsCollider2D::CreateBox(V(FP::_0_50, FP(20))));
  }
  if (scene == 3) {  // a row of unit circles whose bounds are 2 * kContactSlop apart
    proxies.clear();
    for (int i = 0; i < 20; ++i) {
      // Centres are 2 + 2 * kContactSlop apart. With no margin the neighbours stay separate; with
      // kContactSlop on each side their bounds meet exactly, which gives 19 pairs.
      add(Transform2D::Create(V(FP(2 * i) + FP::FromRaw(2 * kContactSlop.Raw() * i), FP::_0)),
          PhysicsCollider2D::CreateCircle(FP::_1));
    }
  }
  return proxies;
}

TEST(PhysicsStep2D, TheSweepFindsTheSamePairsAsTheFullScan) {
  for (int scene = 0; scene < 4; ++scene) {
    std::vector<ColliderProxy2D> proxies = PairScene(scene);
    for (FP margin : {FP::_0, kContactSlop, FP(1)}) {
      SCOPED_TRACE(::testing::Message() << "scene " << scene << " margin " << margin.Raw());
      std::vector<std::pair<uint32_t, uint32_t>> found = FindBoundsPairs(proxies, margin);
      // The full scan serves as the reference. Comparing the vectors also requires the same order
      // of pairs and no duplicates beyond those of the scan.
      EXPECT_EQ(found, FindBoundsPairsBruteForce(proxies, margin));
      // Two empty results would agree as well, so a minimum number of pairs is required, except in
      // the spaced row with no margin, where none are expected.
      EXPECT_GE(found.size(), scene == 3 && margin == FP::_0 ? 0u : 15u);
    }
  }
}

}  // namespace
}  // namespace bc::fw
