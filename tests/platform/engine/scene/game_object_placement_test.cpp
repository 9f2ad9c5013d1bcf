/*
 * Checks the arithmetic between local and world placement when objects are moved, turned and given
 * new parents. The fixture makes a scene, and the tests build small parent and child pairs in it
 * whose turns and scales are simple enough to work out by hand. World values are compared within a
 * small tolerance, since they pass through quaternion products. The last test reads rotations from
 * JSON templates.
 */
#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "tests/platform/engine/scene/vector_near.h"

namespace bc::engine {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) { engine::ExpectNear(actual, expected, kTolerance); }

class PlacementTest : public testing::Test {
 protected:
  Scene& scene = SceneManager::CreateScene("Placement");
};

TEST_F(PlacementTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
  GameObject& from = scene.CreateGameObject("from");
  from.transform().localPosition = {1, 2, 0};
  from.transform().localRotation = Quaternion::Euler(0, 0, 30);
  GameObject& to = scene.CreateGameObject("to");
  to.transform().localPosition = {-4, 0, 1};
  to.transform().localRotation = Quaternion::Euler(0, 0, 90);
  to.transform().localScale = {2, 2, 1};

  GameObject& kept = from.AddChild("kept");
  kept.transform().localPosition = {3, 0, 0};
  kept.transform().localRotation = Quaternion::Euler(0, 0, 15);
  kept.transform().localScale = {4, 4, 1};
  // Taken before the move as the value to keep. Turning (3, 0, 0) by 30 degrees and adding (1, 2,
  // 0) gives about (3.6, 3.5, 0).
  const Vector3 world_position = kept.position();
  kept.SetParent(&to, true);
  ExpectNear(kept.position(), world_position);
  // The world turn stays 30 + 15 = 45, although the new parent is turned by 90.
  EXPECT_NEAR(kept.rotation().eulerAngles().z, 45, kTolerance);
  // World scale 4 under a parent of scale 2 leaves a local scale of 2.
  ExpectNear(kept.transform().localScale, {2, 2, 1});
  // Back to the roots, the local placement is the world one.
  kept.SetParent(nullptr, true);
  ExpectNear(kept.transform().localPosition, world_position);
  EXPECT_NEAR(kept.transform().localRotation.eulerAngles().z, 45, kTolerance);

  GameObject& moved = from.AddChild("moved");
  moved.transform().localPosition = {3, 0, 0};
  // Without the second argument the local placement is kept and the world one changes: (3, 0, 0)
  // doubles to (6, 0, 0), turns to (0, 6, 0) and shifts by (-4, 0, 1) to (-4, 6, 1).
  moved.SetParent(&to);
  ExpectNear(moved.transform().localPosition, {3, 0, 0});
  ExpectNear(moved.position(), {-4, 6, 1});
}

TEST_F(PlacementTest, WorldSettersUndoTheParentsPlacement) {
  GameObject& parent = scene.CreateGameObject("parent");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localRotation = Quaternion::Euler(0, 0, 90);
  parent.transform().localScale = {2, 2, 1};
  GameObject& child = parent.AddChild("child");

  // Undone in reverse order: minus the parent's position is (-6, 6, 1), turned back by 90 is (6,
  // 6, 1), divided by the scale is a local (3, 3, 1).
  child.set_position({4, 6, 1});
  ExpectNear(child.position(), {4, 6, 1});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, -2, 3})), {1, -2, 3});
  child.set_rotation(Quaternion::Euler(0, 0, 30));
  // The local turn is 30 - 90 = -60, which reads back as 300.
  EXPECT_NEAR(child.transform().localRotation.eulerAngles().z, 300, kTolerance);

  child.transform().TurnAboutForward(45);
  // Local 300 + 45 is 345, and the parent's 90 makes 435, which reads as 75.
  EXPECT_NEAR(child.rotation().eulerAngles().z, 75, kTolerance);
  // The turn is about the object's own forward axis, even when tilted.
  child.transform().localRotation = Quaternion::Euler(60, 0, 0);
  child.transform().TurnAboutForward(90);
  ExpectNear(child.transform().localRotation.eulerAngles(), {60, 0, 90});
}

TEST_F(PlacementTest, TemplatesReadATurnOrThreeEulerAngles) {
  // A single number is a turn about z, so -90 reads back as 270. An array must hold exactly three
  // angles; two are refused below.
  auto rig = InstantiatePrefab(core::ParseJson(R"({"name": "rig", "rotation": -90,
      "children": [{"name": "tilted", "rotation": [10, 20, 30]}]})"));
  EXPECT_NEAR(rig->transform().localRotation.eulerAngles().z, 270, kTolerance);
  ExpectNear(rig->children()[0]->transform().localRotation.eulerAngles(), {10, 20, 30});
  for (const char* bad : {R"({"name": "r", "rotation": [1, 2]})", R"({"name": "r", "rotation": "up"})"}) {
    EXPECT_THROW(InstantiatePrefab(core::ParseJson(bad)), core::FormatException) << bad;
  }
}

}  // namespace
}  // namespace bc::engine
