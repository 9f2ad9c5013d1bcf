#include "shell/Scene/scene_changer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/errors.h"
#include "platform/engine/frame_stepper.h"
#include "shell/Scene/client_scenes.h"
#include "shell/UI/Popup/loading_scene_popup.h"
#include "tests/shell/Manager/shell_root_fixture.h"

namespace bc::shell {
namespace {

class SceneChangerTest : public test::ShellRootFixture {
 protected:
  SceneChangerTest() { RegisterClientScenes(); }

  bool RunUntilDone(const async::Task<void>& move) {
    return engine::FrameStepper(*engine_, 1.0 / 60, clock_.get()).RunUntil([&] { return move.IsCompleted(); }, 20);
  }
};

TEST_F(SceneChangerTest, ASecondMoveInTheSameFrameIsDropped) {
  auto first = SceneChanger::MoveScene("LobbyScene", false);
  auto second = SceneChanger::MoveScene("TitleScene", false);
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_TRUE(SceneChanger::isLoading());

  ASSERT_TRUE(RunUntilDone(first));
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_FALSE(SceneChanger::isLoading());
  EXPECT_EQ(SceneChanger::CurrentScene(), "LobbyScene");
  ASSERT_EQ(engine::SceneManager::GetLoadedScenes().size(), 1u);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "LobbyScene");
  RunFrames(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "LobbyScene") << "the dropped move loads nothing later";
}

TEST_F(SceneChangerTest, TheLoadingPopupNeedsTheLoadingViewAndALiveRoot) {
  auto without_root = SceneChanger::MoveScene("LobbyScene", true);
  ASSERT_TRUE(RunUntilDone(without_root));
  EXPECT_TRUE(without_root.IsCompletedSuccessfully());
  EXPECT_EQ(SceneChanger::CurrentScene(), "LobbyScene");

  scene_ = engine::SceneManager::GetActiveScene();
  Managers& root = BuildRoot();
  StartManagers(root);
  PopupManager& popups = *root.popup;
  auto without_view = SceneChanger::MoveScene("TitleScene", false);
  ASSERT_TRUE(RunUntilDone(without_view));
  EXPECT_EQ(SceneChanger::CurrentScene(), "TitleScene");
  EXPECT_FALSE(popups.popupDic.contains(LoadingScenePopup::kPopupName)) << "the popup was never even made";

  auto with_view = SceneChanger::MoveScene("LobbyScene", true);
  EXPECT_NE(popups.GetOpenPopup<LoadingScenePopup>(), nullptr);
  ASSERT_TRUE(RunUntilDone(with_view));
  EXPECT_TRUE(with_view.IsCompletedSuccessfully());
  RunFrames(30);  // the popup's closing animation
  EXPECT_EQ(popups.GetOpenPopup<LoadingScenePopup>(), nullptr);
}

TEST_F(SceneChangerTest, TheSceneActivatesOnlyOnceReadyAndTheNameAndRateFollowIt) {
  std::optional<std::string> name_while_building;
  int rate_while_building = 0;
  engine::SceneManager::RegisterSceneBuilder("LobbyScene", [&](engine::Scene&) {
    name_while_building = SceneChanger::CurrentScene();
    rate_while_building = engine_->Time().TargetFrameRate();
  });
  engine_->Time().SetTargetFrameRate(60);
  SceneChanger::Init();
  RunFrames(1);

  auto move = SceneChanger::MoveScene("LobbyScene", false);
  RunFrames(1);
  EXPECT_FALSE(name_while_building.has_value()) << "prepared, but held until the switcher sees 0.9";
  RunFrames(1);
  ASSERT_TRUE(name_while_building.has_value()) << "activated in the next frame";
  EXPECT_TRUE(move.IsCompletedSuccessfully());
  EXPECT_EQ(*name_while_building, "GameScene");
  EXPECT_EQ(rate_while_building, 60);
  EXPECT_EQ(SceneChanger::CurrentScene(), "LobbyScene");
  EXPECT_EQ(engine_->Time().TargetFrameRate(), 120);
}

TEST_F(SceneChangerTest, AnUnknownSceneFailsTheMoveAndTheNextMoveRuns) {
  auto failed = SceneChanger::MoveScene("NoSuchScene", false);
  RunUntilDone(failed);
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(failed.Error()), core::ArgumentException);
  EXPECT_FALSE(SceneChanger::isLoading());
  EXPECT_EQ(SceneChanger::CurrentScene(), "");
  EXPECT_EQ(engine::SceneManager::GetActiveScene(), scene_);

  auto next = SceneChanger::MoveScene("TitleScene", false);
  ASSERT_TRUE(RunUntilDone(next));
  EXPECT_TRUE(next.IsCompletedSuccessfully());
  EXPECT_EQ(SceneChanger::CurrentScene(), "TitleScene");
}

TEST_F(SceneChangerTest, AMoveDestroysTheSceneObjectsAndKeepsTheRoot) {
  Managers& root = BuildRoot();
  engine::ObjectRef<engine::GameObject> leftover(&scene_->CreateGameObject("leftover"));

  auto move = SceneChanger::MoveScene("TitleScene", true);
  ASSERT_TRUE(RunUntilDone(move));
  EXPECT_EQ(leftover.Get(), nullptr);
  EXPECT_EQ(Managers::I(), &root);
  EXPECT_FALSE(root.IsDestroyed());
}

}  // namespace
}  // namespace bc::shell
