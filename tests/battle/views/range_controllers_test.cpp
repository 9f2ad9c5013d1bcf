/*
 * Checks how the range indicators turn a sector angle, an aim angle, a scale, a position and a
 * wall flag into materials, rotations and colours. The circle tests share a fixture that copies an
 * assembled indicator and reads the results through the copy's own part references. The shaped
 * tests build their objects under a parent offset by 10, so that local and world placement give
 * different numbers. Controllers are driven directly through their setters, with no simulation
 * frame involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/views/circle_range_controller.h"
#include "battle/views/fixed_range_controller.h"
#include "battle/views/multiple_range_controller.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/ui/cloneable.h"
#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

// Angles read back from a quaternion carry small trigonometric errors, more than EXPECT_FLOAT_EQ
// accepts. Rounding to three decimals lets the cases state plain degrees.
float Near(float value) { return std::round(value * 1000) / 1000; }

float EulerZ(const engine::GameObject& object) { return Near(object.transform().localRotation.eulerAngles().z); }

// A sector indicator as authored: the sector material on the circle and its
// centre, plain edge lines, a half-transparent default colour. Used through
// a copy, as the pool hands it out.
class CircleRangeControllerTest : public PoolFixture {
 protected:
  CircleRangeControllerTest() {
    auto made = engine::GameObject::Create("Range");
    auto& original = made->AddComponent<CircleRangeController>();
    // The flag gives the shared sector material to the circle and centre alone. The edge lines are
    // shown, hidden and turned as objects, so they need no sector properties.
    const auto part = [&made](const char* name, bool sector) {
      auto& sprite = made->AddChild(name).AddComponent<engine::SpriteRenderer>();
      if (sector) sprite.set_sharedMaterial(engine::Material::Named("RangeSector"));
      return engine::ObjectRef<engine::SpriteRenderer>(&sprite);
    };
    original.circleSprite = part("Circle", true);
    original.centerSprite = part("Center", true);
    original.lineL = part("LineL", false);
    original.lineR = part("LineR", false);
    original.defaultColor = {0.2f, 0.4f, 0.6f, 0.5f};
    scene.AddRootGameObject(made);
    range = engine::Instantiate(*made).GetComponent<CircleRangeController>();
  }

  CircleRangeController* range = nullptr;
};

// Each arc value is half of the part left out: (360 - 90) / 2 = 135 for a quarter circle and 0 for
// a full one. A full circle has no sides, hence the hidden lines.
TEST_F(CircleRangeControllerTest, TheCentralAngleSetsBothArcsAndAFullCircleHasNoEdges) {
  range->SetCentralAngle(90);
  for (auto* sprite : {range->circleSprite.Get(), range->centerSprite.Get()}) {
    EXPECT_FLOAT_EQ(sprite->material()->GetFloat("_Arc1"), 135);
    EXPECT_FLOAT_EQ(sprite->material()->GetFloat("_Arc2"), 135);
  }
  // Writing the arcs through material() must leave the shared material as it was; otherwise one
  // indicator's sector would show up on every sprite using it.
  EXPECT_FALSE(engine::Material::Named("RangeSector")->HasProperty("_Arc1")) << "each indicator draws its own sector";
  EXPECT_TRUE(range->lineL->gameObject().activeSelf());
  EXPECT_TRUE(range->lineR->gameObject().activeSelf());

  range->SetCentralAngle(360);
  EXPECT_FLOAT_EQ(range->circleSprite->material()->GetFloat("_Arc1"), 0);
  EXPECT_FALSE(range->lineL->gameObject().activeSelf());
  EXPECT_FALSE(range->lineR->gameObject().activeSelf());
}

// The material angle is the target plus 270, wrapped at 360, so 120 gives 390 - 360 = 30. The
// edges stand half a sector to either side: for sector 60 at target 300 they are 330 and 270.
TEST_F(CircleRangeControllerTest, TheTargetAngleTurnsTheSectorAndStandsTheEdgesAtItsSides) {
  struct Case {
    float sector, target;
    float materialAngle, left, right;
  };
  const Case cases[] = {
      {90, 0, 270, 45, 315},    // aimed up: the material counts from the right
      {90, 120, 30, 165, 75},
      {60, 300, 210, 330, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    range->SetCentralAngle(c.sector);
    // The edge angles depend on the sector as well as the target, so the sector is set first in
    // each case.
    range->SetTargetAngle(c.target);
    EXPECT_FLOAT_EQ(range->circleSprite->material()->GetFloat("_Angle"), c.materialAngle);
    EXPECT_FLOAT_EQ(range->centerSprite->material()->GetFloat("_Angle"), c.materialAngle);
    EXPECT_FLOAT_EQ(EulerZ(range->lineL->gameObject()), c.left);
    EXPECT_FLOAT_EQ(EulerZ(range->lineR->gameObject()), c.right);
  }
}

// Red, green and blue come from defaultColor in both states, while each part has its own alpha.
// Without a wall the circle uses the default colour's alpha of 0.5, and the lines and centre take
// 0.8 and 0.6.
TEST_F(CircleRangeControllerTest, AWallDimsEveryPartKeepingTheDefaultColoursHue) {
  struct Case {
    bool wall;
    float circle, lines, center;
  };
  for (const Case& c : {Case{true, 0.3f, 0.2f, 0.1f}, Case{false, 0.5f, 0.8f, 0.6f}}) {
    SCOPED_TRACE(c.wall);
    range->SetWallCheck(c.wall);
    EXPECT_EQ(range->circleSprite->color, (engine::Color{0.2f, 0.4f, 0.6f, c.circle}));
    EXPECT_EQ(range->lineL->color, (engine::Color{0.2f, 0.4f, 0.6f, c.lines}));
    EXPECT_EQ(range->lineR->color, (engine::Color{0.2f, 0.4f, 0.6f, c.lines}));
    EXPECT_EQ(range->centerSprite->color, (engine::Color{0.2f, 0.4f, 0.6f, c.center}));
  }
}

TEST_F(CircleRangeControllerTest, ScaleAndPositionPlaceTheIndicatorFlat) {
  range->SetScale(2.5f);
  range->SetPosition({3, -1, 0});
  EXPECT_EQ(range->gameObject().transform().localScale, (engine::Vector3{2.5f, 2.5f, 0}));
  EXPECT_EQ(range->gameObject().transform().localPosition, (engine::Vector3{3, -1, 0}));
}

// No sprite reference is assigned here, so the setters must test each part before using it. The
// untouched scale also shows that angles and wall state do not resize the object.
TEST_F(CircleRangeControllerTest, MissingPartsAreSkipped) {
  auto bare = engine::GameObject::Create("Bare");
  auto& circle = bare->AddComponent<CircleRangeController>();
  circle.SetCentralAngle(90);
  circle.SetTargetAngle(45);
  circle.SetWallCheck(true);
  EXPECT_EQ(bare->transform().localScale, (engine::Vector3{1, 1, 1}));
}

class ShapedRangeControllerTest : public PoolFixture {};

// The aim adds a half turn: 270 + 180 wraps to 90. Position is local, so the parent's offset of 10
// does not enter the expected (1, 2). The wall colour replaces the sprite's grey with white and
// changes the alpha alone.
TEST_F(ShapedRangeControllerTest, FixedShapesFaceTheAimAndGreyOutBehindAWall) {
  auto parent = engine::GameObject::Create("Group");
  parent->transform().localPosition = {10, 0, 0};
  scene.AddRootGameObject(parent);
  engine::GameObject& object = parent->AddChild("Fixed");
  auto& sprite = object.AddChild("Area").AddComponent<engine::SpriteRenderer>();
  sprite.color = {0.5f, 0.5f, 0.5f, 0.5f};
  auto& fixed = object.AddComponent<FixedRangeController>();
  fixed.SetScale(7);
  fixed.SetCentralAngle(30);
  fixed.SetTargetAngle(270);
  fixed.SetPosition({1, 2, 0});
  fixed.SetWallCheck(true);
  EXPECT_EQ(object.transform().localScale, (engine::Vector3{1, 1, 1})) << "its size is its own";
  EXPECT_FLOAT_EQ(EulerZ(object), 90);
  EXPECT_EQ(object.transform().localPosition, (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(sprite.color, (engine::Color{1, 1, 1, 0.2f}));
  fixed.SetWallCheck(false);
  EXPECT_EQ(sprite.color, (engine::Color{1, 1, 1, 1}));
}

// The parent stands at x = 10, so a world x of 1 needs a local x of -9; a local placement would
// end at 11. Angle and wall calls must leave this shape's rotation and colour alone.
TEST_F(ShapedRangeControllerTest, MultiplePartsArePlacedInTheWorldAndKeepTheirLook) {
  auto parent = engine::GameObject::Create("Group");
  parent->transform().localPosition = {10, 0, 0};
  scene.AddRootGameObject(parent);
  engine::GameObject& object = parent->AddChild("Multiple");
  auto& sprite = object.AddChild("Part").AddComponent<engine::SpriteRenderer>();
  sprite.color = {0.5f, 0.5f, 0.5f, 0.5f};
  auto& multiple = object.AddComponent<MultipleRangeController>();
  multiple.SetTargetAngle(180);
  multiple.SetPosition({1, 2, 0});
  multiple.SetWallCheck(true);
  EXPECT_FLOAT_EQ(EulerZ(object), 0);
  EXPECT_FLOAT_EQ(object.position().x, 1);
  EXPECT_FLOAT_EQ(object.position().y, 2);
  EXPECT_EQ(sprite.color, (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace bc::battle
