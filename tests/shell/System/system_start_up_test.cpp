/*
 * Tests what the start-up hooks bring to life around the first scene load: a routine runner,
 * present before the scene is built, and the social SDK, started after it. The fixture puts a fake
 * SDK in place before any test body runs and captures the log. The later tests call the
 * initializer directly, and a driver plays the SDK's side by completing the start or changing
 * visibility.
 */
#include "shell/System/system_start_up.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"
#include "platform/sdk/social/fake_social_sdk.h"
#include "shell/System/routine_runner.h"
#include "shell/System/social_sdk_initializer.h"
#include "tests/shell/frame_fixture.h"

namespace bc::shell {
namespace {

using sdk::social::FakeSocialSdk;
using sdk::social::SocialSdkDriver;

class SystemStartUpTest : public testing_support::FrameFixture {
 protected:
  // Member initialisers run before this body, so social_ already exists when it is installed.
  SystemStartUpTest() { sdk::social::SocialSdk::Set(social_); }

  bool Logged(const std::string& message) const {
    for (const auto& m : capture_.Messages()) {
      if (m == message) return true;
    }
    return false;
  }

  std::shared_ptr<FakeSocialSdk> social_ = std::make_shared<FakeSocialSdk>();
  engine::LogCapture capture_;
};

TEST_F(SystemStartUpTest, TheRunnerExistsBeforeTheFirstSceneAndOutlivesSceneChanges) {
  bool runner_seen_by_scene = false;
  engine::SceneManager::RegisterSceneBuilder("Title", [&](engine::Scene&) {
    runner_seen_by_scene = RoutineRunner::Host() != nullptr;
  });
  // Has to come before the hooks are installed: without them there is no runner, and starting a
  // routine throws.
  EXPECT_THROW(RoutineRunner::StartRoutine([] { return true; }), core::InvalidOperationException);
  InstallSystemStartUpHooks();
  engine::SceneManager::LoadScene("Title");
  EXPECT_TRUE(runner_seen_by_scene);
  EXPECT_EQ(social_->init_calls, 1) << "the social SDK starts after the first scene";

  int steps = 0;
  // Returning true keeps the routine going until StopRoutine. It refers to the local steps, so it
  // must be stopped before the test returns.
  const auto handle = RoutineRunner::StartRoutine([&steps] {
    ++steps;
    return true;
  });
  engine::SceneManager::LoadScene("Title");
  RunFrames(2);
  // Three steps for two frames: one step is taken outside RunFrames.
  EXPECT_EQ(steps, 3) << "the runner is kept across the scene change";
  RoutineRunner::StopRoutine(handle);
  RunFrames(2);
  EXPECT_EQ(steps, 3);
}

TEST_F(SystemStartUpTest, AnInitialisedSocialSdkOnlyHearsOfTheActivation) {
  social_->script.initialized = true;
  SocialSdkInitializer::Run();
  EXPECT_EQ(social_->init_calls, 0);
  EXPECT_EQ(social_->activate_app_calls, 1);
}

TEST_F(SystemStartUpTest, TheSocialSdkIsStartedAndActivatedOnceItReportsItselfInitialised) {
  social_->script.init_answers_at_once = false;
  SocialSdkDriver driver(*social_);
  SocialSdkInitializer::Run();
  EXPECT_EQ(social_->init_calls, 1);
  EXPECT_EQ(social_->activate_app_calls, 0);
  driver.CompleteInit(true);
  EXPECT_EQ(social_->activate_app_calls, 1);
  EXPECT_TRUE(Logged("Social SDK initialized: true"));
  driver.ChangeVisibility(false);
  EXPECT_TRUE(Logged("Social SDK game shown: false"));

  // With this flag true, Run would skip the start and only activate, as in the test above, and the
  // failing answer would never be exercised.
  social_->script.initialized = false;
  SocialSdkInitializer::Run();
  driver.CompleteInit(false);
  EXPECT_EQ(social_->activate_app_calls, 1) << "a failed start sends no activation";
  EXPECT_TRUE(Logged("Social SDK initialized: false"));
}

}  // namespace
}  // namespace bc::shell
