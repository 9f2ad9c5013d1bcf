#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/asset.h"
#include "platform/engine/ui/sprite.h"

namespace bc::engine {

// A set of named sprites, stored as {"sprites": ["name", ...]}.
class SpriteAtlas final : public Asset {
 public:
  static constexpr std::string_view kAssetTypeName = "SpriteAtlas";

  void ReadJson(const core::Json& json) override;

  // The sprite of that name, or none when the atlas does not hold it.
  SpriteHandle GetSprite(std::string_view name) const;
  std::size_t spriteCount() const { return names_.size(); }

  void Add(std::string name) { names_.insert(std::move(name)); }

 private:
  std::set<std::string, std::less<>> names_;
};

// The sprite `name` of the atlas at resource path `atlas_path`, loaded at
// each call; none when the atlas or the name is missing.
SpriteHandle LoadSprite(std::string_view atlas_path, std::string_view name);

}  // namespace bc::engine
