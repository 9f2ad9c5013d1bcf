#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ui/rect.h"
#include "platform/engine/ui/texture2d.h"

namespace bc::engine {

// A picture of the retained UI: a rectangle of a texture, in pixels. Headless
// pictures often have no pixels at all; they are then known by their atlas
// and name alone.
class Sprite {
 public:
  static constexpr std::string_view kAssetTypeName = "Sprite";

  explicit Sprite(std::string name) : name_(std::move(name)) {}
  Sprite(std::string atlas, std::string name) : atlas_(std::move(atlas)), name_(std::move(name)) {}
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, std::string name)
      : name_(std::move(name)), texture_(std::move(texture)), rect_(rect) {}

  const std::string& atlas() const { return atlas_; }
  const std::string& name() const { return name_; }
  // The texture holding the pixels; none for a picture known only by name.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }

  // One shared handle per name, so images compare pictures by handle.
  static std::shared_ptr<const Sprite> Named(std::string_view name);

 private:
  std::string atlas_;
  std::string name_;
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
};

using SpriteHandle = std::shared_ptr<const Sprite>;

}  // namespace bc::engine
