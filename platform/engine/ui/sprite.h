#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace bc::engine {

// A picture of the retained UI. Headless, a sprite is its name; one shared
// handle per name, so images compare pictures by handle.
class Sprite {
 public:
  explicit Sprite(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  static std::shared_ptr<Sprite> Named(std::string_view name);

 private:
  std::string name_;
};

using SpriteHandle = std::shared_ptr<Sprite>;

}  // namespace bc::engine
