/*
 * Keeps a picture's pixels in one flat array and copies rectangular blocks in and out of it.
 * Single-pixel and whole-texture writes go through the block write, so bounds, pixel count and the
 * applied flag are handled in one place. Sizing, whether from the constructor or from JSON, also
 * has a single path, which checks both sides before it changes anything.
 */
#include "platform/engine/ui/texture2d.h"

#include <algorithm>
#include <string>

#include "platform/core/errors.h"

namespace bc::engine {

namespace {

constexpr Color kClear{0, 0, 0, 0};

void CheckSide(int side) {
  if (side < 0 || side > Texture2D::kMaxSide) {
    throw core::ArgumentOutOfRangeException("A texture side must be from 0 to " + std::to_string(Texture2D::kMaxSide) +
                                            ", not " + std::to_string(side) + ".");
  }
}

}  // namespace

Texture2D::Texture2D(int width, int height) { Resize(width, height); }

void Texture2D::Resize(int width, int height) {
  // Both checks come before the first assignment, so a refused size leaves the old picture whole.
  CheckSide(width);
  CheckSide(height);
  width_ = width;
  height_ = height;
  // The old pixels are dropped, not rescaled. The array's length is width times height from here
  // on, which the row arithmetic below relies on.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kClear);
  applied_ = false;
}

void Texture2D::CheckBlock(int x, int y, int block_width, int block_height) const {
  // Comparing x with width_ - block_width avoids the sum x + block_width, which could overflow for
  // a huge x. In a texture 4 wide, a block 2 wide may start at x = 2 but not at 3. An empty block
  // at the very edge passes.
  if (x < 0 || y < 0 || block_width < 0 || block_height < 0 || x > width_ - block_width ||
      y > height_ - block_height) {
    throw core::ArgumentException("The block " + std::to_string(block_width) + "x" + std::to_string(block_height) +
                                  " at (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                                  std::to_string(width_) + "x" + std::to_string(height_) + " texture.");
  }
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int block_width, int block_height) const {
  CheckBlock(x, y, block_width, block_height);
  std::vector<Color> block;
  block.reserve(static_cast<std::size_t>(block_width) * static_cast<std::size_t>(block_height));
  for (int row = y; row < y + block_height; ++row) {
    // Rows lie end to end, so in a texture 4 wide the pixel x = 2 of row 1 is at index 1 * 4 + 2 =
    // 6.
    const auto begin = pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x;
    block.insert(block.end(), begin, begin + block_width);
  }
  return block;
}

// Reads a 1x1 block, which brings the bounds check with it but builds a vector per call; GetPixels
// suits larger areas better.
Color Texture2D::GetPixel(int x, int y) const { return GetPixels(x, y, 1, 1).front(); }

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, width_, height_, colors); }

void Texture2D::SetPixels(int x, int y, int block_width, int block_height, std::span<const Color> colors) {
  CheckBlock(x, y, block_width, block_height);
  if (colors.size() != static_cast<std::size_t>(block_width) * static_cast<std::size_t>(block_height)) {
    // The int product cannot overflow here: the block has passed CheckBlock, so it is at most 8192
    // * 8192 = 67108864.
    throw core::ArgumentException("SetPixels needs " + std::to_string(block_width * block_height) + " colours, not " +
                                  std::to_string(colors.size()) + ".");
  }
  for (int row = 0; row < block_height; ++row) {
    const auto source = colors.begin() + static_cast<std::ptrdiff_t>(row) * block_width;
    // The source is packed by the block's width, the target by the texture's width, hence the two
    // different row strides.
    std::copy(source, source + block_width, pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * width_ + x);
  }
  applied_ = false;
}

void Texture2D::SetPixel(int x, int y, Color color) { SetPixels(x, y, 1, 1, std::span<const Color>(&color, 1)); }

void Texture2D::ReadJson(const core::Json& json) {
  int width = 0;
  int height = 0;
  core::ReadField(json, "width", width);
  core::ReadField(json, "height", height);
  // Going through Resize applies the side limits to stored sizes too, and leaves the picture clear
  // and not applied.
  Resize(width, height);
}

}  // namespace bc::engine
