/*
 * Checks how area, minion and projectile views answer to simulation state and events, looking at
 * the resulting objects, the journal of animator and pool lines, and the pools' free counts. The
 * tests share a fixture that starts a stage; an entity is made in the simulation, its view is
 * looked up through the stage, and events are then raised against it. Journal checks depend on
 * clearing the journal just before the step under test, since it is reached statically and keeps
 * earlier lines. Several tests also raise an event for another entity, to show that a view filters
 * by its own reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/views/aoe_000005_view.h"
#include "battle/views/area_views.h"
#include "battle/views/minion_view.h"
#include "battle/views/projectile_view.h"
#include "sim/areas/aoe_model.h"
#include "sim/state/events.h"
#include "tests/battle/views/view_stage.h"
#include "tests/sim/battle_fixture.h"

namespace bc::battle {
namespace {

using fw::FP;
using fw::FPVector2;
using sim::testing::Fp;
using Lines = std::vector<std::string>;

class MinionAreaViewsTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so the tests can rely on a started stage.
  void SetUp() override { ASSERT_TRUE(stage.Start()); }

  // An area of the kind whose size values are set in the tick that makes it,
  // so its view activates with them.
  fw::EntityRef Area(std::int32_t kind, double scale, double valueA) {
    return stage.Make([=](sim::BattleFrame& f) {
      // Create, set and return happen in one callback: values set in a later tick would come after
      // the view had read its size.
      const fw::EntityRef area = testing::ViewStage::CreateArea(f, kind, FPVector2(FP(1), FP(2)), 0);
      f.Get<sim::AOEModel>(area).Scale = Fp(scale);
      f.Get<sim::AOEModel>(area).ValueA = Fp(valueA);
      return area;
    });
  }

  testing::ViewStage stage;
};

// Scale 1.5 gives 2 × 1.5 = 3 on x and y, with z at 0. ValueA is 7 so that a view sizing by it
// would show 14 and fail.
TEST_F(MinionAreaViewsTest, AreasOfTheFirstFourKindsAreDrawnAtTwiceTheirScaleFlat) {
  for (std::int32_t kind = 1; kind <= 4; ++kind) {
    testing::ViewStage::ClearJournal();
    const fw::EntityRef area = Area(kind, 1.5, 7);
    engine::GameObject* view = stage.ViewObject(area);
    ASSERT_NE(view, nullptr) << kind;
    EXPECT_EQ(view->transform().localScale, (engine::Vector3{3, 3, 0})) << kind;
    const Lines opening = testing::ViewStage::Lines("animator");
    EXPECT_EQ(opening.size(), kind == 1 ? 1u : 0u) << kind;
    // The size check above does not stop the test on failure, so the empty check keeps opening[0]
    // in range.
    if (kind == 1 && !opening.empty()) {
      EXPECT_NE(opening[0].find("SetTrigger BrushSword_Passive"), std::string::npos);
    }
  }
}

TEST_F(MinionAreaViewsTest, TheFirstKindOpensEvenWithoutAnAreaModel) {
  testing::ViewStage::ClearJournal();
  const fw::EntityRef area = stage.Make([](sim::BattleFrame& f) {
    const fw::EntityRef made = testing::ViewStage::CreateArea(f, 1, FPVector2(FP(1), FP(2)), 0);
    f.Get<sim::AOEModel>(made).Scale = Fp(1.5);
    return made;
  });
  // The same template object, activated by hand for an entity with no model.
  auto* view = stage.ViewOf<AOE_000001_View>(area);
  ASSERT_NE(view, nullptr);
  const engine::Vector3 before = view->gameObject().transform().localScale;
  // Drops the trigger line of the first activation, so the single line counted below can only come
  // from the call by hand.
  testing::ViewStage::ClearJournal();
  // The model has to be gone from the predicted frame before OnActivate is handed that frame,
  // hence the frames run in between.
  stage.Edit([area](sim::BattleFrame& f) { f.Remove<sim::AOEModel>(area); });
  stage.Frames(2);
  view->OnActivate(*stage.Predicted());
  EXPECT_EQ(view->gameObject().transform().localScale, before) << "no model: the scale stays";
  ASSERT_EQ(testing::ViewStage::Lines("animator").size(), 1u);
  EXPECT_NE(testing::ViewStage::Lines("animator")[0].find("SetTrigger BrushSword_Passive"), std::string::npos);
}

// Scale 9 and ValueA 1.5 tell the two sources apart: 2 × 1.5 = 3, where Scale would give 18.
TEST_F(MinionAreaViewsTest, ThePoisonFloorSizesByValueAAndItsEffectsGoBackToTheirPools) {
  const fw::EntityRef area = Area(5, 9, 1.5);
  engine::GameObject* view = stage.ViewObject(area);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform().localScale, (engine::Vector3{3, 3, 0})) << "ValueA, not Scale";
  EXPECT_EQ(stage.ViewOf<AOE_000005_View>(area)->aoeScale, 1.5f);

  testing::ViewStage::ClearJournal();
  sim::EventAoeActivateEffect other;
  other.AoeRef = stage.Hero(0);
  stage.Raise(other);
  EXPECT_TRUE(testing::ViewStage::Lines("pool").empty()) << "another entity's activation";
  sim::EventAoeActivateEffect own;
  own.AoeRef = area;
  stage.Raise(own);
  ASSERT_EQ(testing::ViewStage::Lines("pool").size(), 1u);
  EXPECT_NE(testing::ViewStage::Lines("pool")[0].find("spawn Fx_RottenToad_Floor"), std::string::npos);
  PSObjectPool* floors = stage.Pools()->GetPool("Fx_RottenToad_Floor");
  ASSERT_NE(floors, nullptr);
  // Read after the spawn, so the effect's return shows as one more: nothing at 0.9 s, back by 1.1
  // s.
  const std::size_t free = floors->FreeCount();
  stage.Seconds(0.9);
  EXPECT_EQ(floors->FreeCount(), free);
  stage.Seconds(0.2);
  EXPECT_EQ(floors->FreeCount(), free + 1) << "back on its stack after 1 s";

  testing::ViewStage::ClearJournal();
  PSObjectPool* notices = stage.Pools()->GetPool("FX_Notify_RottenToadSkill_Destroy");
  ASSERT_NE(notices, nullptr);
  // Read before the destroy, unlike the floor count above: the spawn shows as one less and the
  // return restores the same number.
  const std::size_t freeNotices = notices->FreeCount();
  stage.Destroy(area);
  ASSERT_FALSE(testing::ViewStage::Lines("pool").empty());
  EXPECT_NE(testing::ViewStage::Lines("pool")[0].find("spawn FX_Notify_RottenToadSkill_Destroy"), std::string::npos);
  EXPECT_EQ(notices->FreeCount(), freeNotices - 1);
  stage.Seconds(2.1);
  EXPECT_EQ(notices->FreeCount(), freeNotices) << "back on its stack after 2 s";
}

TEST_F(MinionAreaViewsTest, AMinionPlaysItsStatesAndTheLastOneInAFrameWins) {
  const fw::EntityRef minion = stage.AddMinion(1, FPVector2(FP(2), FP(0)));
  auto* view = stage.ViewOf<MinionView>(minion);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->anim.Get(), nullptr) << "the template names its animator";
  sim::EventMinionMove move;
  move.EnemyRef = minion;
  sim::EventMinionIdle idle;
  idle.EnemyRef = minion;
  sim::EventMinionDeath death;
  death.EnemyRef = minion;
  sim::EventMinionIdle otherIdle;
  otherIdle.EnemyRef = stage.Hero(0);
  stage.Raise(move);
  stage.Raise(idle);
  stage.Raise(death);
  // Raised last on purpose: if the view took another entity's idle, the state would no longer be
  // Die.
  stage.Raise(otherIdle);
  EXPECT_EQ(view->anim.Get()->CurrentStateName(), "Die");
  // Die does not lock the view; a later move event still changes the state.
  stage.Raise(move);
  EXPECT_EQ(view->anim.Get()->CurrentStateName(), "Move");
}

TEST_F(MinionAreaViewsTest, AProjectilesSecondPathLeavesOneLineAndTheOffEventGivesItBack) {
  const fw::EntityRef projectile = stage.AddProjectile(1, FPVector2(FP(0), FP(-2)));
  auto* view = stage.ViewOf<ProjectileView>(projectile);
  ASSERT_NE(view, nullptr);
  PSObjectPool* lines = stage.Pools()->GetPool("ProjectilePath");
  ASSERT_NE(lines, nullptr);
  // Taken with no line out for this projectile, so free - 1 after two path events means the first
  // line was returned and not left behind.
  const std::size_t free = lines->FreeCount();
  const int made = lines->Count();
  sim::EventProjectileSelfPath path;
  path.ProjectileRef = projectile;
  path.TargetVec = FPVector2(FP(0), FP(1));
  stage.Raise(path);
  PSObject* first = view->objProjectilePath.Get();
  ASSERT_NE(first, nullptr);
  path.TargetVec = FPVector2(FP(1), FP(0));
  stage.Raise(path);
  PSObject* second = view->objProjectilePath.Get();
  ASSERT_NE(second, nullptr);
  // The pool may hand the same instance straight out again, so equal pointers are accepted; only a
  // different first line must be marked as pooled.
  EXPECT_TRUE(first == second || first->inPool) << "the first line went back";
  EXPECT_EQ(lines->FreeCount(), free - 1) << "one line out";
  EXPECT_EQ(second->gameObject().parent(), &view->gameObject());

  sim::EventProjectileSelfPathOff otherOff;
  otherOff.ProjectileRef = stage.Hero(0);
  stage.Raise(otherOff);
  EXPECT_EQ(view->objProjectilePath.Get(), second) << "another entity's off event";
  sim::EventProjectileSelfPathOff off;
  off.ProjectileRef = projectile;
  stage.Raise(off);
  EXPECT_EQ(view->objProjectilePath.Get(), nullptr);
  EXPECT_EQ(lines->FreeCount(), free);
  EXPECT_EQ(lines->Count(), made) << "the pool keeps its instances";
}

}  // namespace
}  // namespace bc::battle
