#pragma once

#include <string_view>

#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::engine {
class Image;
}

namespace bc::shell {

// The table rows' sprites and the images' sprites are still two engine types
// that cannot meet in one source file. Code that sees the rows reaches its
// images through these, handing over a sprite by name.

void ShowSpriteNamed(engine::Image& image, std::string_view name);
// The copy of `image` in a copied tree (the same image when it is outside it).
engine::ObjectRef<engine::Image> CopiedImage(const engine::CloneMap& map,
                                             const engine::ObjectRef<engine::Image>& image);

}  // namespace bc::shell
