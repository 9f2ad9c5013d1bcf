#include "tests/battle/views/view_stage.h"

#include <gtest/gtest.h>

#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_runner/session_events.h"
#include "sim/enemies/enemy_model.h"
#include "sim/sections/section_components.h"
#include "sim/state/battle_physics.h"
#include "sim/state/events.h"

namespace bc::battle {
namespace {

using fw::FP;
using fw::FPVector2;

struct ViewStageTest : ::testing::Test {
  testing::ViewStage stage;
};

// The heroes show through the character template and an enemy through its
// row's template, which it gives back when it ends; the scene's parts are
// where the views look for them.
TEST_F(ViewStageTest, EntitiesGetTheirTemplatesViewWhileTheyLive) {
  ASSERT_TRUE(stage.Start());
  EXPECT_EQ(battle::GameScene::Instance(), &stage.Scene());
  EXPECT_NE(dynamic_cast<testing::StagedScene*>(&stage.Scene()), nullptr) << "the stage runs the session, not the scene";
  EXPECT_NE(stage.Hud(), nullptr);
  for (int slot = 0; slot < 2; ++slot) {
    engine::GameObject* hero = stage.ViewObject(stage.Hero(slot));
    ASSERT_NE(hero, nullptr) << slot;
    EXPECT_EQ(hero->name(), "Character");
    EXPECT_TRUE(hero->activeInHierarchy());
  }

  const fw::EntityRef enemy = stage.AddEnemy(1, FPVector2(FP(2), FP(3)));
  ASSERT_FALSE(enemy.IsNone());
  EXPECT_GT(stage.Predicted()->Get<sim::EnemyModel>(enemy).CurHealth, FP::_0) << "stats from the enemy's rows";
  engine::GameObject* view = stage.ViewObject(enemy);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), "EnemyView") << "a plain kind shares the plain enemy template";
  EXPECT_EQ(view->transform().localPosition.x, 2.0f);
  EXPECT_EQ(view->transform().localPosition.y, 3.0f);

  stage.Destroy(enemy);
  EXPECT_EQ(stage.ViewObject(enemy), nullptr);
  EXPECT_FALSE(view->activeSelf()) << "put away in its template's free list";
  EXPECT_NE(stage.ViewObject(stage.Hero(0)), nullptr);
}

// Kept values hold on every tick, edits run once, the authored map's walls
// are in the run, and a raised event reaches a subscriber with the frame
// asked for.
TEST_F(ViewStageTest, KeptValuesHoldEditsRunOnceAndRaisedEventsReachSubscribers) {
  stage.Keep([](sim::BattleFrame& f) { f.Section<sim::ControlSectionComponent>().CurTurnTimer = FP(3); });
  ASSERT_TRUE(stage.Start());
  int edits = 0;
  stage.Edit([&edits](sim::BattleFrame&) { ++edits; });
  stage.Frames(10);
  EXPECT_EQ(edits, 1);
  auto& frame = const_cast<sim::BattleFrame&>(*stage.Predicted());
  EXPECT_EQ(frame.Section<sim::ControlSectionComponent>().CurTurnTimer, FP(3));

  int walls = 0;
  const std::int32_t wallLayer = sim::BattleLayers().NameToLayer("Wall");
  for (auto [entity, collider] : frame.Filter<fw::PhysicsCollider2D>()) walls += collider.Layer == wallLayer ? 1 : 0;
  EXPECT_EQ(walls, 2);

  std::vector<std::pair<const fw::Frame*, fw::EntityRef>> got;
  fw::SessionEvents::Subscribe<sim::EventEnemySpawned>(stage.Scene(), [&got](const fw::Frame& frame, const sim::EventEnemySpawned& e) {
    got.emplace_back(&frame, e.EnemyRef);
  });
  sim::EventEnemySpawned event;
  event.EnemyRef = stage.Hero(1);
  stage.Raise(event, testing::FrameKind::Verified);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, static_cast<const fw::Frame*>(stage.Verified()));
  EXPECT_EQ(got[0].second, stage.Hero(1));
}

}  // namespace
}  // namespace bc::battle
