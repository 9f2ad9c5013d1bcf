#include "shell/UI/Popup/image_sprite.h"

#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"

namespace bc::shell {

void ShowSpriteNamed(engine::Image& image, std::string_view name) { image.sprite = engine::Sprite::Named(name); }

}  // namespace bc::shell
