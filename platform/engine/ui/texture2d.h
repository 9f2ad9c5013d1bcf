#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/ui/color.h"

namespace bc::engine {

// A picture's pixels, row by row from the bottom-left corner. Writes change
// the pixels at once; Apply hands them to the display (headless: it only
// marks them applied). Stored as {"width": w, "height": h}, all pixels clear.
class Texture2D final : public Asset {
 public:
  static constexpr std::string_view kAssetTypeName = "Texture2D";
  // Larger textures are refused before any pixel is allocated.
  static constexpr int kMaxSide = 8192;

  Texture2D() = default;
  // A side below 0 or above kMaxSide is an argument error.
  Texture2D(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  std::vector<Color> GetPixels() const { return pixels_; }
  // The block of `block_width` x `block_height` pixels whose lower-left pixel
  // is (x, y), row by row; a block outside the texture is an argument error.
  std::vector<Color> GetPixels(int x, int y, int block_width, int block_height) const;
  Color GetPixel(int x, int y) const;

  // The pixel count must match the texture (or the block); else an argument error.
  void SetPixels(std::span<const Color> colors);
  void SetPixels(int x, int y, int block_width, int block_height, std::span<const Color> colors);
  void SetPixel(int x, int y, Color color);

  void Apply() { applied_ = true; }
  // False from any pixel write until the next Apply.
  bool IsApplied() const { return applied_; }

  void ReadJson(const core::Json& json) override;

 private:
  void Resize(int width, int height);
  void CheckBlock(int x, int y, int block_width, int block_height) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
  bool applied_ = false;
};

}  // namespace bc::engine
