/*
 * Covers how the map named in the runtime configuration becomes a map entity with wall colliders,
 * and which map data the loader refuses. The fixture tests start a battle from a small JSON
 * configuration and inspect the frame, one test does the same through the full assembly and goes
 * on stepping it, and the last calls BattleMap::FromJson directly without a frame. Walls are
 * checked both as components and through raycasts on the wall mask, because the layer, position
 * and extents must all agree for a ray to stop where it should.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/assembly/battle_setup.h"
#include "sim/state/battle_map.h"
#include "sim/state/battle_physics.h"
#include "sim/state/tools.h"
#include "tests/sim/sections/turn_fixture.h"

namespace bc::sim {
namespace {

using testing::TurnFixture;

// The path goes in as a plain string under Map, while the assembled battle below sets Map.Path on
// a RuntimeConfig and serialises it.
core::Json MapConfig(const std::string& path) { return core::Json{{"Seed", 1}, {"Map", path}}; }

// Collects the text of error logs from the effects the frame has raised. The log level is held as
// an integer in Value, so it is compared only after the kind has been found to be Log.
std::vector<std::string> ErrorLines(const fw::Frame& f) {
  std::vector<std::string> out;
  for (const auto& e : f.RaisedEffects()) {
    if (e.EffectKind == fw::PresentationEffect::Kind::Log && e.Value == static_cast<std::int32_t>(fw::LogLevel::Error)) out.push_back(e.Text);
  }
  return out;
}

template <typename T>
int Count(fw::Frame& f) {
  int n = 0;
  for (auto [e, c] : f.Filter<T>()) {
    (void)e;
    (void)c;
    ++n;
  }
  return n;
}

TEST(BattleMap, TheGameStartBuildsTheSampleArenasWallsOnTheWallLayer) {
  TurnFixture fx(MapConfig("Resources/Map/Arena"));
  auto& f = fx.F();

  std::vector<EntityRef> maps;
  for (auto [e, data] : f.Filter<MapData>()) {
    (void)data;
    maps.push_back(e);
  }
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_TRUE(f.Has<fw::Transform2D>(maps[0]));
  const MapData map = f.Get<MapData>(maps[0]);
  const std::int32_t wallLayer = BattleLayers().NameToLayer("Wall");

  struct Expected {
    EntityRef wall;
    FP x;
  };
  // Both walls are centred 15.5 units from the middle with a half width of 0.5, which puts their
  // inner faces at -15 and 15. The half height of 20 makes them span -20 to 20.
  for (const auto& [wall, x] : {Expected{map.LeftWallEntity, Tools::ConvertToFP(-15.5f)}, Expected{map.RightWallEntity, Tools::ConvertToFP(15.5f)}}) {
    ASSERT_TRUE(f.Exists(wall));
    EXPECT_TRUE(f.Has<WallData>(wall));
    EXPECT_EQ(f.Get<fw::Transform2D>(wall).Position, FPVector2(x, FP::_0));
    const auto& box = f.Get<fw::PhysicsCollider2D>(wall);
    EXPECT_EQ(box.Shape, fw::ShapeType2D::Box);
    EXPECT_EQ(box.Layer, wallLayer);
    EXPECT_FALSE(box.Trigger());
    EXPECT_EQ(box.Extents, FPVector2(FP::_0_50, FP(20)));
  }

  // What the rules ask of walls: a ray on the wall mask stops at the inner face.
  const auto left = fw::Physics2D::Raycast(f, FPVector2::Zero(), FPVector2(FP::Minus_1, FP::_0), FP(30), Tools::GetMask(MaskType::Wall));
  ASSERT_TRUE(left.has_value());
  EXPECT_EQ(left->Entity, map.LeftWallEntity);
  // The ray starts at the origin and meets the left wall at 15.5 - 0.5 = 15 units, well inside its
  // range of 30.
  EXPECT_EQ(left->Distance, FP(15));
  // A ray straight up runs parallel to both walls and must find nothing, so the arena has no
  // ceiling on this mask.
  EXPECT_FALSE(fw::Physics2D::Raycast(f, FPVector2::Zero(), FPVector2(FP::_0, FP::_1), FP(30), Tools::GetMask(MaskType::Wall)).has_value());
}

TEST(BattleMap, TheAssembledSampleBattleStandsOnTheArena) {
  const auto battle = BattleAssembly::Create(BattleContent::Below(std::string(BC_SOURCE_DIR) + "/content"));
  RuntimeConfig config;
  config.Seed = 5;
  config.Map.Path = "Resources/Map/Arena";
  auto frame = battle->Simulation().NewRun({5, 2, 60}, config.ToJson());
  // One tick without any input, and with no player joined, is enough for the map to stand.
  battle->Simulation().Step(*frame, fw::TickInput{}, true);

  EXPECT_EQ(Count<MapData>(*frame), 1);
  EXPECT_EQ(Count<WallData>(*frame), 2);
  // A wall ray stops at the inner face, and a body driven at the wall stops there.
  const auto hit = fw::Physics2D::Raycast(*frame, FPVector2(FP(14), FP(3)), FPVector2(FP::_1, FP::_0), FP(5), Tools::GetMask(MaskType::Wall));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->Point, FPVector2(FP(15), FP(3)));
  const EntityRef body = frame->Create();
  frame->Add(body, fw::Transform2D::Create(FPVector2(FP(13), FP(3))));
  // The circle's radius of 0.5 decides the resting place: its centre can get no further than 15 -
  // 0.5 = 14.5.
  frame->Add(body, fw::PhysicsCollider2D::CreateCircle(FP::_0_50, BattleLayers().NameToLayer("Enemy")));
  auto dynamic = fw::PhysicsBody2D::CreateDynamic();
  dynamic.Velocity = FPVector2(FP(20), FP::_0);
  frame->Add(body, dynamic);
  for (int tick = 0; tick < 30; ++tick) battle->Simulation().Step(*frame, fw::TickInput{}, true);
  const FP x = frame->Get<fw::Transform2D>(body).Position.X;
  // The lower bound shows that the body really travelled from 13 towards the wall; without it, a
  // body that never moved would also satisfy the upper bound.
  EXPECT_GT(x, FP(14));
  EXPECT_LE(x, FP(14) + FP::_0_50 + FP::FromRaw(64));  // its edge at the wall's face, within the step's tolerance
}

TEST(BattleMap, NoMapInTheConfigurationMeansNoWallsAndNoComplaint) {
  TurnFixture fx;
  EXPECT_EQ(Count<MapData>(fx.F()), 0);
  EXPECT_EQ(Count<WallData>(fx.F()), 0);
  EXPECT_TRUE(ErrorLines(*fx.frame).empty());
}

TEST(BattleMap, AMapPathWithoutAMapAssetIsLoggedAndBuildsNothing) {
  // The timing asset exists at this path, but it is not a map.
  TurnFixture fx(MapConfig("Resources/AssetObject/TurnSection/SpawnSectionData"));
  EXPECT_EQ(Count<MapData>(fx.F()), 0);
  EXPECT_EQ(Count<WallData>(fx.F()), 0);
  // The whole list is compared, so a second error line or a changed wording fails just as a
  // missing line does.
  EXPECT_EQ(ErrorLines(*fx.frame), std::vector<std::string>{"No map asset at Resources/AssetObject/TurnSection/SpawnSectionData"});
}

TEST(BattleMap, MalformedMapsAreRefusedAtLoad) {
  const core::Json wall = {{"Position", {0, 0}}, {"HalfExtents", {1, 1}}};
  // Copies the valid wall, sets one key and wraps the copy as the only wall of a map, so a case
  // differs from an acceptable map in that key alone. Other lines index Walls and 0 on the result
  // to take the single wall back out.
  auto with = [&](const char* key, core::Json value) {
    core::Json w = wall;
    w[key] = std::move(value);
    return core::Json{{"Walls", {w}}};
  };
  const std::vector<std::pair<const char*, core::Json>> cases = {
      {"walls not a list", core::Json{{"Walls", 3}}},
      {"wall not an object", core::Json{{"Walls", {7}}}},
      {"point of one number", with("Position", core::Json::array({1}))},
      {"point of text", with("Position", core::Json::array({"a", 1}))},
      {"missing extents", core::Json{{"Walls", {core::Json{{"Position", {0, 0}}}}}}},
      {"flat box", with("HalfExtents", core::Json::array({1, 0}))},
      {"negative box", with("HalfExtents", core::Json::array({-1, 1}))},
      {"unknown side", with("Side", "Top")},
      {"two left walls", core::Json{{"Walls", {with("Side", "Left")["Walls"][0], with("Side", "Left")["Walls"][0]}}}},
  };
  // The case name is streamed into the failure message, as the assertion is the same for the
  // entire table.
  for (const auto& [name, body] : cases) EXPECT_THROW(BattleMap::FromJson(body), core::FormatException) << name;

  core::Json tooMany = core::Json{{"Walls", core::Json::array()}};
  // The bound is inclusive, so kMaxWalls + 1 walls go in. Each is valid by itself, which leaves
  // the number of walls as the reason for the refusal.
  for (std::size_t i = 0; i <= BattleMap::kMaxWalls; ++i) tooMany["Walls"].push_back(wall);
  EXPECT_THROW(BattleMap::FromJson(tooMany), core::FormatException);

  // The accepting counterpart to the cases above: a wall without a Side loads as None, a single
  // Right is allowed, and the walls keep the order of the list.
  const auto map = BattleMap::FromJson(core::Json{{"Walls", {wall, with("Side", "Right")["Walls"][0]}}});
  // The loader returns a base type; casting to a reference throws if the object is not a
  // BattleMap, so no null check is needed.
  const auto& walls = dynamic_cast<const BattleMap&>(*map).Walls;
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0].Side, BattleMap::WallSide::None);
  EXPECT_EQ(walls[1].Side, BattleMap::WallSide::Right);
}

}  // namespace
}  // namespace bc::sim
