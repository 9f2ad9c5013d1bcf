/*
 * Checks the verdict on a drag: whether it is long enough to launch and whether the hero's path
 * meets a wall. The path starts at the hero and follows the drag's direction, with its length cut
 * at the weapon's maximum. A table of cases covers lengths and walls, each on a battle of its own;
 * the other tests change the fixture's battle to reach the edge of the minimum and a missing hero.
 */
#include "battle/scene/drag_launch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "tests/sim/battle_fixture.h"

namespace bc::battle {
namespace {

using fw::FP;
using fw::FPVector2;
using sim::testing::Fp;

// Static means a collider without a body, and Trigger is the same with the collider's trigger flag
// set.
enum class WallKind { Static, Kinematic, Dynamic, Trigger };

// The current hero (player 0's) stands at (-1, 0); its weapon reaches 1 to 4.
struct DragLaunchTest : ::testing::Test {
  sim::testing::BattleFixture battle;

  static void AddWall(sim::testing::BattleFixture& battle, FPVector2 at, WallKind kind, std::string_view layer) {
    auto& f = battle.F();
    const sim::EntityRef e = f.Create();
    f.Add(e, fw::Transform2D::Create(at));
    f.Add(e, fw::PhysicsCollider2D::CreateBox(FPVector2(Fp(0.25), FP(3)), FP::_0, sim::BattleLayers().NameToLayer(layer),
                                              kind == WallKind::Trigger));
    if (kind == WallKind::Kinematic) f.Add(e, fw::PhysicsBody2D::CreateKinematic());
    if (kind == WallKind::Dynamic) f.Add(e, fw::PhysicsBody2D::CreateDynamic());
  }
};

TEST_F(DragLaunchTest, TheDragMustReachTheMinimumAndItsCappedPathMustMissEveryWall) {
  struct Case {
    const char* name;
    FPVector2 drag;                    // current minus start; the start is at (5, 5)
    std::optional<FP> wallX;           // a wall across the x axis there
    WallKind kind = WallKind::Static;
    std::string_view layer = "Wall";
    LaunchVerdict expected;
  };
  // With the hero at x = -1 and a reach of 4, a drag of 20 is cut to end at x = 3: the wall at 4
  // lies past that, the wall at 2 does not. The drag of (0.5, 0.5) is about 0.71 long, under the
  // minimum of 1.
  const Case cases[] = {
      {"shorter than the minimum", {Fp(0.5), Fp(0.5)}, std::nullopt, WallKind::Static, "Wall", LaunchVerdict::TooShort},
      {"open field", {FP(3), FP::_0}, std::nullopt, WallKind::Static, "Wall", LaunchVerdict::Launch},
      {"wall beyond the maximum", {FP(20), FP::_0}, FP(4), WallKind::Static, "Wall", LaunchVerdict::Launch},
      {"wall inside the capped path", {FP(20), FP::_0}, FP(2), WallKind::Static, "Wall", LaunchVerdict::Wall},
      {"kinematic wall", {FP(3), FP::_0}, FP(1), WallKind::Kinematic, "Wall", LaunchVerdict::Wall},
      {"dynamic wall", {FP(3), FP::_0}, FP(1), WallKind::Dynamic, "Wall", LaunchVerdict::Wall},
      {"trigger wall", {FP(3), FP::_0}, FP(1), WallKind::Trigger, "Wall", LaunchVerdict::Wall},
      {"an enemy is no wall", {FP(3), FP::_0}, FP(1), WallKind::Static, "Enemy", LaunchVerdict::Launch},
      {"wall behind the hero", {FP(3), FP::_0}, FP(-3), WallKind::Static, "Wall", LaunchVerdict::Launch},
  };
  for (const Case& c : cases) {
    sim::testing::BattleFixture field;
    if (c.wallX) AddWall(field, {*c.wallX, FP::_0}, c.kind, c.layer);
    const FPVector2 start(FP(5), FP(5));
    EXPECT_EQ(DragLaunch::Check(field.F(), start, start + c.drag), c.expected) << c.name;
  }
}

TEST_F(DragLaunchTest, TheLengthRoundsEachSquareBeforeTheRoot) {
  // The exact magnitude of this drag is one raw unit longer than its length
  // with rounded squares; a minimum equal to the exact magnitude refuses it.
  const FPVector2 drag(FP::FromRaw(65835), FP::FromRaw(65536));
  // A raw value of 65536 is 1. The first square is 66135.36 raw and is rounded to 66135; with
  // 65536 added, the root is 92893.44, so 92893. Keeping the .36 gives 92893.57, which rounds to
  // 92894.
  EXPECT_EQ(DragLaunch::Length(drag).Raw(), 92893);
  EXPECT_EQ(drag.Magnitude().Raw(), 92894);
  battle.G().PlayerWeaponStats[0].MinDistance = FP::FromRaw(92894);
  EXPECT_EQ(DragLaunch::Check(battle.F(), {}, drag), LaunchVerdict::TooShort);
  // A length equal to the minimum launches: the comparison is inclusive.
  battle.G().PlayerWeaponStats[0].MinDistance = FP::FromRaw(92893);
  EXPECT_EQ(DragLaunch::Check(battle.F(), {}, drag), LaunchVerdict::Launch);
}

TEST_F(DragLaunchTest, ATurnWithoutAPlacedHeroLaunchesNothing) {
  battle.G().Characters[0] = {};
  EXPECT_EQ(DragLaunch::Check(battle.F(), {}, {FP(3), FP::_0}), LaunchVerdict::NoHero);
}

}  // namespace
}  // namespace bc::battle
