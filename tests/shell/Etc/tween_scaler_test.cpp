/*
 * Exercises TweenScaler on a popup and records its callbacks in one log, so that their order can
 * be compared. Play sets the start scale and runs the start action at once; when the tween ends,
 * the end action runs first and TweenEvents after it. IsPlaying marks the span between, and a Play
 * during it is ignored together with both its actions. The editor preview runs none of these
 * callbacks.
 */
#include "shell/Etc/tween_scaler.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "tests/platform/engine/tween/tween_fixture.h"

namespace bc::shell {
namespace {

using engine::Vector3;

class TweenScalerTest : public engine::tween::TweenFixture {
 protected:
  TweenScalerTest() {
    scaler.from = {0.5f, 0.5f, 1};
    scaler.to = {1, 1, 1};
    scaler.duration = 0.25;
    scaler.TweenEvents.Add([this](const std::any&) { log.push_back("event"); });
  }

  void PlayLogged(const std::string& tag) {
    // Logs the scale at the moment of the call, which proves the end value is in place before the
    // action runs; to_string writes six decimals.
    scaler.Play([this, tag] { log.push_back(tag + " end at " + std::to_string(popup.transform().localScale.x)); },
                [this, tag] { log.push_back(tag + " start"); });
  }

  engine::GameObject& popup = scene.CreateGameObject("popup");
  TweenScaler& scaler = popup.AddComponent<TweenScaler>();
  std::vector<std::string> log;
};

TEST_F(TweenScalerTest, PlaysFromItsStartScaleToItsEndAndRunsTheEndActionOnce) {
  PlayLogged("open");
  EXPECT_TRUE(scaler.IsPlaying);
  EXPECT_EQ(popup.transform().localScale, (Vector3{0.5f, 0.5f, 1}));
  EXPECT_EQ(log, (std::vector<std::string>{"open start"}));
  RunFrames(16);  // the hundredth of a second, then the quarter second
  EXPECT_EQ(log, (std::vector<std::string>{"open start", "open end at 1.000000", "event"}));
  EXPECT_FALSE(scaler.IsPlaying);
  EXPECT_FALSE(scaler.currentCor.IsValid());
  RunFrames(30);
  EXPECT_EQ(log.size(), 3u);

  PlayLogged("again");  // a finished play leaves it ready for the next
  RunFrames(20);
  EXPECT_EQ(log.back(), "event");
  EXPECT_EQ(log[log.size() - 2], "again end at 1.000000");
}

TEST_F(TweenScalerTest, APlayWhilePlayingOrOnAnInactiveObjectRunsNeitherAction) {
  PlayLogged("first");
  RunFrames(5);
  PlayLogged("second");
  RunFrames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"first start", "first end at 1.000000", "event"}));

  log.clear();
  popup.SetActive(false);
  PlayLogged("hidden");
  RunFrames(30);
  EXPECT_TRUE(log.empty());
  // A refused play must not leave the flag set, or the object would look busy with nothing
  // running.
  EXPECT_FALSE(scaler.IsPlaying);
}

TEST_F(TweenScalerTest, ThePreviewStartsFromTheStartScaleAndResetPutsTheSavedScaleBack) {
  popup.transform().localScale = {2, 2, 2};
  auto preview = scaler.GetTweenEditor();
  EXPECT_EQ(popup.transform().localScale, (Vector3{0.5f, 0.5f, 1}));
  RunFrames(20);
  EXPECT_TRUE(preview->IsComplete());
  EXPECT_TRUE(log.empty());  // no end step on a preview
  // The scale is (1, 1, 1) by now; saving it again would replace the stored (2, 2, 2) and make the
  // reset below fail.
  scaler.GetTweenEditor()->Kill();  // the value is saved once only
  scaler.ResetTween();
  EXPECT_EQ(popup.transform().localScale, (Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace bc::shell
