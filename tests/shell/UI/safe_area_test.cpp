/*
 * Tests that a panel takes its anchors from the safe area when the component is added, so the
 * screen must be set up first.
 */
#include "shell/UI/safe_area.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/screen.h"
#include "tests/shell/frame_fixture.h"

namespace bc::shell {
namespace {

class SafeAreaTest : public testing_support::FrameFixture {};

TEST_F(SafeAreaTest, ThePanelFollowsTheSafeAreaExceptAtTheBottom) {
  engine::Screen::SetResolution(1000, 2000);
  engine::Screen::SetSafeArea(engine::Rect{50, 100, 900, 1800});
  auto& panel = scene_.CreateGameObject("Panel");
  auto& rect = panel.AddComponent<engine::RectTransform>();
  const auto& safe_area = panel.AddComponent<SafeArea>();
  // Left is 50/1000 = 0.05, right (50+900)/1000 = 0.95 and top (100+1800)/2000 = 0.95; the bottom
  // would be 100/2000 = 0.05 but is held at 0.
  EXPECT_EQ(rect.anchorMin, (engine::Vector2{0.05f, 0}));
  EXPECT_EQ(rect.anchorMax, (engine::Vector2{0.95f, 0.95f}));
  EXPECT_EQ(safe_area.maxAnchor(), rect.anchorMax);

  engine::Screen::SetSafeArea(engine::Rect{0, 0, 1000, 2000});
  EXPECT_EQ(rect.anchorMax, (engine::Vector2{0.95f, 0.95f})) << "computed once, when made";
}

}  // namespace
}  // namespace bc::shell
