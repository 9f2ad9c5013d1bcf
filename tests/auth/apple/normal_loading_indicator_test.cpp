/*
 * Steps the loading indicator through hidden and shown frames of a fixed length, and checks that
 * Show() and Hide() switch its own object and that the spinner turns only while shown.
 */
#include <gtest/gtest.h>

#include "auth/apple/normal_loading_indicator.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "tests/support/user_agreement/engine_fixture.h"

namespace bc::auth::apple {
namespace {

class NormalLoadingIndicatorTest : public support::testing_support::EngineFixture {};

TEST_F(NormalLoadingIndicatorTest, ShowsHidesAndTurnsItsSpinnerBackwardsWhileShown) {
  auto& object = engine::SceneManager::GetActiveScene()->CreateGameObject("Loading");
  auto& indicator = object.AddComponent<NormalLoadingIndicator>();
  auto& spinner = object.AddChild("Spinner");
  // Wired by hand here, because the component is added in code.
  indicator.spinner = &spinner;

  indicator.Hide();
  EXPECT_FALSE(object.activeSelf());
  // At full speed these 0.3 seconds would turn the spinner by 60 degrees, so a turn while hidden
  // would be plain to see.
  RunFrames(3, 0.1);
  EXPECT_EQ(spinner.transform().localRotation, engine::Quaternion::identity()) << "no turn while hidden";

  indicator.Show();
  EXPECT_TRUE(object.activeSelf());
  RunFrames(4, 0.1);  // 200 degrees a second, clockwise seen from the screen
  const auto angles = spinner.transform().localRotation.eulerAngles();
  // Four frames of 0.1 seconds at 200 degrees a second make 80 degrees. The turn is negative and
  // the angle is read back between 0 and 360, hence 280.
  EXPECT_NEAR(angles.z, 360 - 80, 0.1);
  EXPECT_NEAR(angles.x, 0, 1e-3);
  EXPECT_NEAR(angles.y, 0, 1e-3);
}

}  // namespace
}  // namespace bc::auth::apple
