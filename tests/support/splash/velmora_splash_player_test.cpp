/*
 * Runs the splash player in an engine whose frames the tests step by hand, and times it against
 * engine time. The canvas and logo templates stay outside the scene, so a scene search for an
 * Animator or a CanvasScaler finds only the copies made by playing. A run is a short frame wait,
 * the clip, a second frame wait, then the finished event and the removal of the copies. A failed
 * validation and a refused second play both surface as exceptions that carry the logger's Fatal
 * line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/screen.h"
#include "support/splash/velmora_splash.h"
#include "support/splash/velmora_splash_player.h"
#include "tests/support/user_agreement/engine_fixture.h"

namespace bc::support::splash {
namespace {

// The splash logger rewrites every error it raises into its Fatal line.
const std::string kFatal = "VLog|FATAL|Velmora.Splash|";

class SplashTest : public testing_support::EngineFixture {
 protected:
  SplashTest() {
    engine::SceneManager::GetActiveScene()->CreateGameObject("Main Camera").AddComponent<engine::Camera>();
    canvas_ = engine::GameObject::Create("SplashCanvas");
    canvas_->AddComponent<engine::Canvas>();
    canvas_->AddComponent<engine::CanvasScaler>().referenceResolution = {1080, 1920};
    logo_ = engine::GameObject::Create("Logo");
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    // The playing test measures this 2-second length. The clip set on the player shares the name
    // "Intro" but has length 0, so the duration has to come from the controller's clip.
    controller->animationClips.push_back(std::make_shared<engine::AnimationClip>(engine::AnimationClip{"Intro", 2.0}));
    logo_->AddComponent<engine::Animator>().runtimeAnimatorController = controller;
    auto& sub = logo_->AddChild("SubLogo");
    logo_->AddComponent<VelmoraSplash>().SubLogoImage = engine::ObjectRef<engine::Image>(&sub.AddComponent<engine::Image>());
  }

  VelmoraSplashPlayer& MakePlayer(std::uint8_t sub_logo_type = 1) {
    auto object = engine::GameObject::Create("Splash");
    auto& player = object->AddComponent<VelmoraSplashPlayer>();
    player.customCanvas = canvas_;
    player.customTemplate = logo_;
    player.customAnimationClip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{"Intro", 0});
    player.subLogoType = sub_logo_type;
    player.subLogoSprite = engine::Sprite::Named("partner");
    // The object joins the scene after its fields are set, because the playing test expects the
    // sub-logo type and sprite to be applied to the template as soon as MakePlayer returns, with
    // no frame run.
    engine::SceneManager::GetActiveScene()->AddRootGameObject(object);
    return player;
  }

  std::shared_ptr<engine::GameObject> canvas_;
  std::shared_ptr<engine::GameObject> logo_;
};

TEST_F(SplashTest, FrameWaitIsOneTargetFramePlusTheLastFrame) {
  engine_->Time().SetTargetFrameRate(60);
  RunFrames(1, 0.016);
  // At 60 frames a second this is 0.0167 + 0.016, about 0.0327 seconds.
  EXPECT_NEAR(VelmoraSplashPlayer::GetWaitFrameSeconds(), 1.0 / 60 + 0.016, 1e-9);
  // With -1 as the target the wait counts on 30 frames a second: 0.0333 + 0.016, about 0.0493
  // seconds.
  engine_->Time().SetTargetFrameRate(-1);
  RunFrames(1, 0.016);
  EXPECT_NEAR(VelmoraSplashPlayer::GetWaitFrameSeconds(), 1.0 / 30 + 0.016, 1e-9);
}

TEST_F(SplashTest, PlaysTheClipForItsLengthThenRemovesItsCopies) {
  engine_->Time().SetTargetFrameRate(30);
  const double frame = 1.0 / 30;
  // Makes the last frame 1/30 of a second long, so a frame wait is 1/30 + 1/30, the 2 * frame in
  // both time checks below.
  RunFrames(1, frame);
  auto& player = MakePlayer(0);
  EXPECT_FALSE(logo_->children()[0]->activeSelf()) << "sub-logo type 0 hides the sub-logo";
  EXPECT_EQ(logo_->GetComponent<VelmoraSplash>()->SubLogoImage->sprite, engine::Sprite::Named("partner"));
  int finished = 0;
  player.OnFinishedSplashEvent.Add([&] { ++finished; });

  const double started = engine_->Time().Time();
  auto play = player.PlayAsync();
  EXPECT_TRUE(player.IsPlaying());
  try {
    player.Play();
    ADD_FAILURE() << "a second play fails at once";
  } catch (const core::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.what()), kFatal + "이미 로고를 실행하고 있습니다.");
  }
  EXPECT_TRUE(player.IsPlaying()) << "and leaves the first running";
  RunUntil([&] { return engine::FindObjectOfType<engine::Animator>() != nullptr; }, 10, frame);
  auto* animator = engine::FindObjectOfType<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->CurrentStateName(), "Intro");
  const double first_wait_end = engine_->Time().Time();
  // The end of a wait is noticed on a frame boundary, hence the tolerance of one frame.
  EXPECT_NEAR(first_wait_end - started, 2 * frame, frame + 1e-9);

  RunUntil([&] { return play.IsCompleted(); }, 200, frame);
  ASSERT_TRUE(play.IsCompletedSuccessfully());
  // The 2-second clip and the second frame wait add up to about 2.067 seconds.
  EXPECT_NEAR(engine_->Time().Time() - first_wait_end, 2.0 + 2 * frame, frame + 1e-9);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(player.IsPlaying());
  RunFrames(1, frame);
  EXPECT_EQ(engine::FindObjectOfType<engine::Animator>(), nullptr);
}

TEST_F(SplashTest, ValidationAndLandscape) {
  auto& player = MakePlayer();
  // The player holds the only other reference to this clip, so without the copy the reset below
  // would destroy it and leave nothing to restore.
  const auto clip = player.customAnimationClip;
  struct Case {
    std::function<void()> unset;
    std::function<void()> restore;
    const char* message;
  };
  const Case cases[] = {
      {[&] { player.customCanvas.reset(); }, [&] { player.customCanvas = canvas_; },
       "설정된 Custom Canvas 값이 존재하지 않습니다."},
      {[&] { player.customTemplate.reset(); }, [&] { player.customTemplate = logo_; },
       "설정된 Custom Template 값이 존재하지 않습니다."},
      {[&] { player.customAnimationClip.reset(); }, [&] { player.customAnimationClip = clip; },
       "설정된 Custom Animation Clip 값이 존재하지 않습니다."},
  };
  for (const auto& c : cases) {
    c.unset();
    // PlayAsync reports a missing field through its task, which is faulted before any frame runs.
    auto missing = player.PlayAsync();
    ASSERT_TRUE(missing.IsFaulted()) << c.message;
    try {
      missing.Result();
      ADD_FAILURE() << c.message;
    } catch (const NullReferenceException& e) {
      EXPECT_EQ(std::string(e.what()), kFatal + c.message);
    }
    // A flag left set here would make the next case fail as a second play instead of on its own
    // missing field.
    EXPECT_FALSE(player.IsPlaying());
    c.restore();
  }

  // Turned before Play, so that the copied scaler gets 1080x1920 swapped to 1920x1080 while the
  // template keeps its own resolution.
  engine::Screen::SetOrientation(engine::DeviceOrientation::LandscapeLeft);
  player.Play();
  RunUntil([&] { return engine::FindObjectOfType<engine::CanvasScaler>() != nullptr; }, 10);
  auto* scaler = engine::FindObjectOfType<engine::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1920, 1080}));
  EXPECT_EQ(canvas_->GetComponent<engine::CanvasScaler>()->referenceResolution, (engine::Vector2{1080, 1920}));
}

}  // namespace
}  // namespace bc::support::splash
