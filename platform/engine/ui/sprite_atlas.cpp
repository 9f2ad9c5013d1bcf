/*
 * Reads an atlas's sprite names from JSON and makes sprites for the names it holds.
 */
#include "platform/engine/ui/sprite_atlas.h"

#include "platform/engine/resources.h"

namespace bc::engine {

void SpriteAtlas::ReadJson(const core::Json& json) {
  // Cleared first, so a missing or malformed list leaves the atlas empty.
  names_.clear();
  const auto it = json.find("sprites");
  if (it == json.end() || !it->is_array()) return;
  for (const auto& name : *it) {
    if (name.is_string()) names_.insert(name.get<std::string>());
  }
}

SpriteHandle SpriteAtlas::GetSprite(std::string_view name) const {
  if (!names_.contains(name)) return nullptr;
  // Each call makes a new sprite, so handles for one name differ, unlike those of Sprite::Named.
  return std::make_shared<const Sprite>(Name(), std::string(name));
}

SpriteHandle LoadSprite(std::string_view atlas_path, std::string_view name) {
  const auto atlas = Resources::Load<SpriteAtlas>(atlas_path);
  return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace bc::engine
