/*
 * Reads the colour, picture and material fields of object templates. The readers share one
 * pattern: look the key up, return with the output untouched if it is absent, check the form, and
 * only then assign.
 */
#include "platform/engine/ui/widget_fields.h"

#include <string>

#include "platform/engine/scene/prefab_fields.h"

namespace bc::engine {

void ReadColorField(const core::Json& fields, std::string_view key, Color& out) {
  const core::Json* value = FindPrefabField(fields, key);
  if (value == nullptr) return;
  if (!value->is_array() || value->size() < 3 || value->size() > 4) ThrowMalformedPrefabField(key, "three or four numbers");
  // Every element is checked before the output is written, so a malformed colour never leaves it
  // half changed.
  for (const auto& n : *value) {
    if (!n.is_number()) ThrowMalformedPrefabField(key, "three or four numbers");
  }
  // Three numbers mean an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1). The numbers are
  // stored without a range check.
  out = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
         value->size() == 4 ? (*value)[3].get<float>() : 1.0f};
}

void ReadSpriteField(const core::Json& fields, std::string_view key, SpriteHandle& out) {
  const core::Json* value = FindPrefabField(fields, key);
  if (value == nullptr) return;
  if (!value->is_string()) ThrowMalformedPrefabField(key, "a picture's name");
  out = Sprite::Named(value->get<std::string>());
}

void ReadMaterialField(const core::Json& fields, std::string_view key, MaterialHandle& out) {
  const core::Json* value = FindPrefabField(fields, key);
  if (value == nullptr) return;
  if (!value->is_string()) ThrowMalformedPrefabField(key, "a material's name");
  out = Material::Named(value->get<std::string>());
}

}  // namespace bc::engine
