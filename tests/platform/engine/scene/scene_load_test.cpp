/*
 * Checks that an asynchronous scene load is finished by the engine's frames and not by the call
 * that asks for it. The fixture registers a builder for "Next" that records the phase it runs in,
 * and the tests step frames and watch the operation's progress, done flag and error. They cover a
 * load held before activation, one requested from within a frame and one for an unknown name.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>

#include "platform/async/manual_clock.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {
namespace {

class SceneLoadTest : public testing::Test {
 protected:
  SceneLoadTest() {
    // Scene state is static and shared between tests, so it is reset first. Installing hooks and
    // registering the builder must come after the reset.
    core::ResetAllStatics();
    InstallSceneHooks(engine_);
    SceneManager::RegisterSceneBuilder("Next", [this](Scene& scene) {
      built_in_ = engine_.CurrentPhase();
      scene.CreateGameObject("content");
    });
  }
  ~SceneLoadTest() override { core::ResetAllStatics(); }

  async::ManualClock clock_;
  // The engine holds a pointer to the clock, so the clock is declared first and thereby destroyed
  // last.
  Engine engine_{Engine::Options{&clock_}};
  std::optional<Phase> built_in_;
};

TEST_F(SceneLoadTest, HeldActivationStopsAtNineTenthsUntilAllowed) {
  auto& old_scene = SceneManager::CreateScene("Old");
  old_scene.CreateGameObject("old");
  auto& kept = old_scene.CreateGameObject("kept");
  SceneManager::DontDestroyOnLoad(kept);

  auto load = SceneManager::LoadSceneAsync("Next");
  // Set before the first frame; otherwise the scene could activate in that Step.
  load->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(load->progress(), 0.0f);
  for (int frame = 0; frame < 3; ++frame) {
    engine_.Step(0.016);
    // Loading rests at 0.9 however many frames pass, and the old scene stays active meanwhile.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
  }
  EXPECT_EQ(SceneManager::GetActiveScene(), &old_scene);

  load->allowSceneActivation = true;
  EXPECT_FALSE(load->isDone()) << "activation waits for a frame";
  engine_.Step(0.016);
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(load->error(), nullptr);
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(built_in_, Phase::SceneLoading);
  ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Next");
  // The scene that holds "kept" is not counted among the loaded ones.
  EXPECT_EQ(SceneManager::GetLoadedScenes().size(), 1u) << "the old scene and its objects went with the load";
  EXPECT_EQ(SceneManager::DontDestroyOnLoadScene().GetRootGameObjects(), std::vector<GameObject*>{&kept});
}

TEST_F(SceneLoadTest, AskedForInsideAFrameItLoadsInALaterOne) {
  std::shared_ptr<SceneLoadOperation> load;
  engine_.AddPhaseHook(Phase::FrameStart, [&] {
    // The hook runs in each frame, so the null check keeps it to one request.
    if (!load) load = SceneManager::LoadSceneAsync("Next");
  });
  engine_.Step(0.016);
  ASSERT_NE(load, nullptr);
  EXPECT_FALSE(load->isDone());
  engine_.Step(0.016);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(built_in_, Phase::SceneLoading);
}

TEST_F(SceneLoadTest, AnUnregisteredNameFailsTheOperation) {
  auto load = SceneManager::LoadSceneAsync("Missing");
  // The failure is there without a frame having run, stored in the operation and not thrown by
  // LoadSceneAsync.
  EXPECT_TRUE(load->isDone());
  ASSERT_NE(load->error(), nullptr);
  try {
    // Rethrowing is how the stored exception's type and message can be read. Another type would
    // escape the handler and fail the test.
    std::rethrow_exception(load->error());
  } catch (const core::ArgumentException& e) {
    EXPECT_NE(std::string(e.what()).find("'Missing'"), std::string::npos);
  }
  engine_.Step(0.016);
  EXPECT_EQ(SceneManager::GetActiveScene(), nullptr) << "nothing was loaded";
}

}  // namespace
}  // namespace bc::engine
