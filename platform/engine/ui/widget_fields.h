#pragma once

#include <string_view>

#include "platform/core/json.h"
#include "platform/engine/render/material.h"
#include "platform/engine/ui/color.h"
#include "platform/engine/ui/sprite.h"

namespace bc::engine {

// Readers of the drawing fields that object templates give widgets and
// renderers. A missing key leaves the default; a value of the wrong form
// raises FormatException naming the key.
void ReadColorField(const core::Json& fields, std::string_view key, Color& out);         // [r, g, b] or [r, g, b, a]
void ReadSpriteField(const core::Json& fields, std::string_view key, SpriteHandle& out);  // a picture's name
// A material's name, read as the shared material of that name (Material::Named).
void ReadMaterialField(const core::Json& fields, std::string_view key, MaterialHandle& out);

}  // namespace bc::engine
