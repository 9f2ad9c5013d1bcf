/*
 * Maps points between world, screen and viewport space with one camera and checks the results
 * against hand-computed positions and round trips. The fixture owns the pose: Place sets position,
 * turn about z and projection, while the tests set the view sizes themselves. An orthographic
 * camera takes its scale from orthographicSize, the other kind from pixelsPerUnit, and a zero in
 * the one in use makes mapping throw.
 */
#include "platform/engine/ui/camera.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/quaternion.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/screen.h"
#include "tests/platform/engine/scene/vector_near.h"

namespace bc::engine {
namespace {

constexpr float kTolerance = 1e-3f;

class CameraTest : public testing::Test {
 protected:
  // Leaves orthographicSize and pixelsPerUnit alone, so values set earlier in a test hold across
  // calls.
  Camera& Place(bool orthographic, const Vector3& position, float zTurn) {
    eye.transform().localPosition = position;
    eye.transform().localRotation = Quaternion::Euler(0, 0, zTurn);
    camera.orthographic = orthographic;
    return camera;
  }

  // Members are initialised in the order declared, and each of these needs the one before it.
  Scene& scene = SceneManager::CreateScene("S");
  GameObject& eye = scene.CreateGameObject("Main Camera");
  Camera& camera = eye.AddComponent<Camera>();
};

TEST_F(CameraTest, WorldPointsComeBackFromTheScreenAndTheViewport) {
  struct Setup {
    bool orthographic;
    Vector3 position;
    float zTurn;
  };
  // The loop switches between both projections, so both scales have to be set.
  camera.pixelsPerUnit = 100;
  camera.orthographicSize = 7.5f;
  for (const Setup& s : {Setup{false, {0, 0, -10}, 0}, Setup{false, {3, -2, -10}, 30}, Setup{true, {0, 0, -10}, 0},
                         Setup{true, {-4, 6, -10}, 270}, Setup{true, {1, 1, -5}, 45}}) {
    Place(s.orthographic, s.position, s.zTurn);
    for (const Vector3& world : {Vector3{0, 0, 0}, Vector3{2.5f, -1, 0}, Vector3{-8, 3, 1}}) {
      SCOPED_TRACE(testing::Message() << "ortho " << s.orthographic << " turn " << s.zTurn << " at " << world.x
                                      << "," << world.y);
      // The way back works because the mapped point carries its depth in z.
      ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world, kTolerance);
      ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world, kTolerance);
      // The turns are about z alone, so depth is a plain difference: world z 0 seen from -10 gives
      // 10.
      EXPECT_NEAR(camera.WorldToScreenPoint(world).z, world.z - s.position.z, kTolerance) << "depth";
    }
  }
}

TEST_F(CameraTest, TheCentredOrthographicViewSpansTwiceItsSizeAroundTheCamera) {
  Screen::SetResolution(1080, 1920);
  camera.orthographicSize = 5;
  // The size is half the view's height; the width follows the screen's shape, here 5 * 1080 / 1920
  // = 2.8125.
  const float halfWidth = 5.0f * 1080 / 1920;
  struct Corner {
    Vector3 position;
    float zTurn;
    Vector3 viewport;
    Vector3 world;
  };
  // A depth of 10 from a camera at z -10 lands on world z 0. With the camera at (3, 4), the lower
  // right corner is (3 + 2.8125, 4 - 5).
  for (const Corner& c : {Corner{{0, 0, -10}, 0, {0, 0, 10}, {-halfWidth, -5, 0}},
                          Corner{{0, 0, -10}, 0, {1, 1, 10}, {halfWidth, 5, 0}},
                          Corner{{0, 0, -10}, 0, {0.5f, 0.5f, 10}, {0, 0, 0}},
                          Corner{{3, 4, -10}, 0, {0.5f, 0.5f, 10}, {3, 4, 0}},
                          Corner{{3, 4, -10}, 0, {1, 0, 10}, {3 + halfWidth, -1, 0}},
                          // Turned a quarter to the left, the screen's right runs up the world.
                          Corner{{0, 0, -10}, 90, {1, 0.5f, 10}, {0, halfWidth, 0}}}) {
    Place(true, c.position, c.zTurn);
    SCOPED_TRACE(testing::Message() << "viewport " << c.viewport.x << "," << c.viewport.y << " turn " << c.zTurn);
    ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world, kTolerance);
  }
  Place(true, {0, 0, -10}, 0);
  // The world origin is at the view's centre, so it maps to half of 1080 by 1920.
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, kTolerance);
  ExpectNear(camera.ScreenToViewportPoint({270, 1920, 0}), {0.25f, 1, 0}, kTolerance);
}

TEST_F(CameraTest, ThePixelGridPutsTheCameraAtTheLowerLeftCorner) {
  camera.pixelsPerUnit = 100;
  Place(false, {1, 1, -10}, 0);
  // The offset from the camera times 100 pixels per unit: (2 - 1) * 100 and (3 - 1) * 100.
  ExpectNear(camera.WorldToScreenPoint({2, 3, 0}), {100, 200, 10}, kTolerance);
}

TEST_F(CameraTest, ACameraWithoutAViewRefusesToMapPoints) {
  Place(true, {}, 0);
  camera.orthographicSize = 0;
  EXPECT_THROW(camera.WorldToScreenPoint({}), core::InvalidOperationException);
  EXPECT_THROW(camera.ViewportToWorldPoint({}), core::InvalidOperationException);
  camera.orthographic = false;
  camera.pixelsPerUnit = 0;
  EXPECT_THROW(camera.ScreenToWorldPoint({}), core::InvalidOperationException);
}

}  // namespace
}  // namespace bc::engine
