/*
 * Fills a small texture with a gradient that makes each pixel different, then reads and writes
 * blocks of it and tries blocks and counts that do not fit. Writes also clear the applied state
 * until the next Apply.
 */
#include "platform/engine/ui/texture2d.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/errors.h"

namespace bc::engine {
namespace {

// A 3x2 texture whose pixel (x, y) has red x and green y.
Texture2D Gradient() {
  Texture2D texture(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) texture.SetPixel(x, y, Color{static_cast<float>(x), static_cast<float>(y), 0, 1});
  }
  return texture;
}

TEST(Texture2D, BlocksAreReadAndWrittenRowByRowFromTheLowerLeft) {
  Texture2D texture = Gradient();
  EXPECT_FALSE(texture.IsApplied());
  texture.Apply();
  EXPECT_TRUE(texture.IsApplied());
  // Starts at (1, 0), two wide and two high: the lower row comes first, left to right.
  EXPECT_EQ(texture.GetPixels(1, 0, 2, 2),
            (std::vector<Color>{{1, 0, 0, 1}, {2, 0, 0, 1}, {1, 1, 0, 1}, {2, 1, 0, 1}}));
  const std::vector<Color> white(2, Color{});
  // Covers (0, 1) and (1, 1), so the neighbours (2, 1) and (1, 0) must keep their gradient.
  texture.SetPixels(0, 1, 2, 1, white);
  EXPECT_FALSE(texture.IsApplied()) << "a write waits for the next Apply";
  EXPECT_EQ(texture.GetPixel(1, 1), Color{});
  EXPECT_EQ(texture.GetPixel(2, 1), (Color{2, 1, 0, 1}));
  EXPECT_EQ(texture.GetPixel(1, 0), (Color{1, 0, 0, 1}));
}

TEST(Texture2D, BlocksOutsideTheTextureAndWrongCountsAreRefused) {
  Texture2D texture = Gradient();
  // Columns 2 and 3 are asked for, but the width is 3.
  EXPECT_THROW(texture.GetPixels(2, 0, 2, 1), core::ArgumentException);
  EXPECT_THROW(texture.GetPixels(0, -1, 1, 1), core::ArgumentException);
  // The whole texture takes 3 * 2 = 6 colours.
  EXPECT_THROW(texture.SetPixels(std::vector<Color>(5)), core::ArgumentException);
  EXPECT_EQ(texture.GetPixel(0, 0), (Color{0, 0, 0, 1})) << "a refused write changes nothing";
  EXPECT_THROW(Texture2D(Texture2D::kMaxSide + 1, 1), core::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace bc::engine
