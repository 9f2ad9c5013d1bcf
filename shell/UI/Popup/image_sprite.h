#pragma once

#include <string_view>

namespace bc::engine {
class Image;
}

namespace bc::shell {

// Puts the sprite of that name on an image. The table rows' sprites and the
// image's sprites are still two engine types that cannot meet in one source
// file, so rows hand over the name alone.
void ShowSpriteNamed(engine::Image& image, std::string_view name);

}  // namespace bc::shell
