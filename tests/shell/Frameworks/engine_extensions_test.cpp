/*
 * Checks four sets of engine helpers: waiting for an animation, reading a colour from text, taking
 * a sprite's texture and placing a UI element over a world point. Several cases fix how bad or
 * absent input is handled, which differs between the helpers: some fall back to a value or null,
 * others fault or throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/core/errors.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/screen.h"
#include "shell/Frameworks/animator_extensions.h"
#include "shell/Frameworks/color_extensions.h"
#include "shell/Frameworks/rect_transform_extensions.h"
#include "shell/Frameworks/texture_extensions.h"
#include "tests/shell/frame_fixture.h"

namespace bc::shell {
namespace {

using engine::Color;

class EngineExtensionsTest : public testing_support::FrameFixture {
 protected:
  engine::Animator& animator_ = scene_.CreateGameObject("Animated").AddComponent<engine::Animator>();
};

TEST_F(EngineExtensionsTest, WaitingForAnAnimationsEnd) {
  EXPECT_TRUE(AnimatorExtensions::WaitUntilAnimation(nullptr).IsCompletedSuccessfully());
  // The overload with a name faults on a null animator, while the one without it counts as
  // finished.
  EXPECT_TRUE(AnimatorExtensions::WaitUntilAnimation(nullptr, "Open").IsFaulted());

  auto named = AnimatorExtensions::WaitUntilAnimation(&animator_, "Open");
  RunFrames(2, 0.5);
  EXPECT_FALSE(named.IsCompleted()) << "nothing plays Open yet";
  animator_.Play("Open");  // one second long without a clip
  // Two half-second frames play the whole second, but the wait ends only in the frame after them.
  RunFrames(2, 0.5);
  EXPECT_FALSE(named.IsCompleted());
  RunFrames(1, 0.5);
  EXPECT_TRUE(named.IsCompletedSuccessfully());

  async::CancellationTokenSource source;
  animator_.Play("Close");
  auto cancelled = AnimatorExtensions::WaitUntilAnimation(&animator_, 0, source.Token());
  auto named_cancelled = AnimatorExtensions::WaitUntilAnimation(&animator_, "Never", 0, source.Token());
  // Both tasks end inside Cancel, with no frame in between. Code that awaits the unnamed wait
  // cannot tell cancelling from a normal end by the task's state.
  source.Cancel();
  EXPECT_TRUE(cancelled.IsCompletedSuccessfully()) << "a cancelled wait just ends";
  EXPECT_TRUE(named_cancelled.IsCanceled());
}

TEST_F(EngineExtensionsTest, ColoursFromHtmlTextOrMagenta) {
  EXPECT_EQ(ColorExtensions::ToColor("#00FF00"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(ColorExtensions::ToColor("navy"), (Color{0, 0, 128.0f / 255.0f, 1}));
  EXPECT_EQ(ColorExtensions::ToColor("#nope"), (Color{1, 0, 1, 1}));
}

TEST_F(EngineExtensionsTest, ASpritesTextureIsItsOwnWhenFullWidthElseACopyOfItsRectangle) {
  auto texture = std::make_shared<engine::Texture2D>(4, 2);
  // Row 1 carries each pixel's x as its red value, so the copied pixels show which columns they
  // came from.
  for (int x = 0; x < 4; ++x) texture->SetPixel(x, 1, Color{static_cast<float>(x), 0, 0, 1});
  const engine::Sprite full(texture, engine::Rect{0, 0, 4, 2}, "full");
  // The very same texture, not a copy: a change made to the result changes the sprite's source.
  EXPECT_EQ(TextureExtensions::ToTexture2D(&full), texture);

  // x 1.9 becomes 1 and width 2.7 becomes 2, which takes columns 1 and 2; rounding would give 2
  // and 3 and run past the four columns.
  const engine::Sprite part(texture, engine::Rect{1.9f, 1, 2.7f, 1}, "part");
  const auto copy = TextureExtensions::ToTexture2D(&part);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, texture);
  EXPECT_EQ(copy->width(), 2);
  EXPECT_EQ(copy->height(), 1);
  EXPECT_EQ(copy->GetPixels(), (std::vector<Color>{{1, 0, 0, 1}, {2, 0, 0, 1}})) << "whole pixels, truncated";
  EXPECT_TRUE(copy->IsApplied());
  EXPECT_EQ(TextureExtensions::ToTexture2D(nullptr), nullptr);
}

TEST_F(EngineExtensionsTest, ElementsArePlacedOverWorldPoints) {
  engine::Screen::SetResolution(1000, 2000);
  auto& canvas_object = scene_.CreateGameObject("Canvas");
  canvas_object.AddComponent<engine::Canvas>();
  canvas_object.AddComponent<engine::CanvasScaler>().referenceResolution = {500, 1000};  // 2 pixels per unit
  canvas_object.AddComponent<engine::RectTransform>();
  auto& marker = canvas_object.AddChild("Marker").AddComponent<engine::RectTransform>();
  marker.SetSizeDelta({10, 10});
  EXPECT_THROW(RectTransformExtensions::PositionFromWorldPosition(marker, {1, 1, 0}), core::NullReferenceException);

  auto& camera_object = scene_.CreateGameObject("Main Camera");
  camera_object.transform().localPosition = {-5, -10, 0};
  camera_object.AddComponent<engine::Camera>().pixelsPerUnit = 100;
  // The camera's position is the lower left corner of its view: the origin lies 5 * 100 = 500 of
  // 1000 pixels to the right and 10 * 100 = 1000 of 2000 up. Half of the 500 by 1000 canvas units
  // gives (250, 500).
  RectTransformExtensions::PositionFromWorldPosition(marker, {0, 0, 0});  // viewport (0.5, 0.5)
  EXPECT_EQ(marker.anchorMin, (engine::Vector2{0, 0}));
  EXPECT_EQ(marker.anchorMax, (engine::Vector2{0, 0}));
  EXPECT_EQ(marker.anchoredPosition(), (engine::Vector2{250, 500}));
  EXPECT_EQ(marker.sizeDelta(), (engine::Vector2{10, 10}));
}

}  // namespace
}  // namespace bc::shell
