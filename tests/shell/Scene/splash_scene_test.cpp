#include "shell/Scene/splash_scene.h"

#include <gtest/gtest.h>

#include "platform/engine/animation/animator.h"
#include "platform/engine/frame_stepper.h"
#include "platform/engine/ui/camera.h"
#include "shell/Scene/client_scenes.h"
#include "shell/Scene/scene_changer.h"
#include "shell/Scene/splash_canvas.h"
#include "tests/platform/async/error_capture.h"
#include "tests/shell/Manager/shell_root_fixture.h"

namespace bc::shell {
namespace {

class SplashSceneTest : public test::ShellRootFixture {
 protected:
  SplashSceneTest() { RegisterClientScenes(); }

  bool RunUntil(const std::function<bool()>& done) {
    return engine::FrameStepper(*engine_, 1.0 / 60, clock_.get()).RunUntil(done, 400);
  }

  async::testing::ErrorCapture unhandled_;
};

TEST_F(SplashSceneTest, PlaysTheLogoAndMovesToTheTitle) {
  engine::SceneManager::LoadScene("SplashScene");
  bool logo_played = false;
  const double started = engine_->Time().Time();
  ASSERT_TRUE(RunUntil([&] {
    if (auto* animator = engine::FindObjectOfType<engine::Animator>()) {
      logo_played = logo_played || animator->CurrentStateName() == kSplashLogoClip;
    }
    return SceneChanger::CurrentScene() == "TitleScene";
  }));
  EXPECT_TRUE(logo_played);
  EXPECT_GE(engine_->Time().Time() - started, kSplashLogoSeconds);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "TitleScene");
  EXPECT_FALSE(SceneChanger::isLoading());
  EXPECT_TRUE(unhandled_.Messages().empty());
}

TEST_F(SplashSceneTest, AFailingLogoIsOnlyLogged) {
  scene_->CreateGameObject("Main Camera").AddComponent<engine::Camera>();
  auto& canvas = scene_->CreateGameObject("SplashCanvas");
  auto& player = canvas.AddComponent<support::splash::VelmoraSplashPlayer>();  // nothing to play
  canvas.AddComponent<SplashScene>().splashPlayer = engine::ObjectRef<support::splash::VelmoraSplashPlayer>(&player);

  RunFrames(5);
  EXPECT_TRUE(Logged("NullReferenceException"));
  EXPECT_TRUE(unhandled_.Messages().empty());
  EXPECT_EQ(SceneChanger::CurrentScene(), "");
  EXPECT_FALSE(SceneChanger::isLoading());
  EXPECT_EQ(engine::SceneManager::GetActiveScene(), scene_);
}

}  // namespace
}  // namespace bc::shell
