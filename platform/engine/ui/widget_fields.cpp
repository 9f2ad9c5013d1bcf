#include "platform/engine/ui/widget_fields.h"

#include <string>

#include "platform/core/errors.h"

namespace bc::engine {

namespace {

const core::Json* Find(const core::Json& fields, std::string_view key) {
  if (!fields.is_object()) return nullptr;
  auto it = fields.find(std::string(key));
  return it == fields.end() || it->is_null() ? nullptr : &*it;
}

[[noreturn]] void Malformed(std::string_view key, std::string_view expected) {
  throw core::FormatException("The field '" + std::string(key) + "' must be " + std::string(expected) + ".");
}

}  // namespace

void ReadColorField(const core::Json& fields, std::string_view key, Color& out) {
  const core::Json* value = Find(fields, key);
  if (value == nullptr) return;
  if (!value->is_array() || value->size() < 3 || value->size() > 4) Malformed(key, "three or four numbers");
  for (const auto& n : *value) {
    if (!n.is_number()) Malformed(key, "three or four numbers");
  }
  out = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
         value->size() == 4 ? (*value)[3].get<float>() : 1.0f};
}

void ReadSpriteField(const core::Json& fields, std::string_view key, SpriteHandle& out) {
  const core::Json* value = Find(fields, key);
  if (value == nullptr) return;
  if (!value->is_string()) Malformed(key, "a picture's name");
  out = Sprite::Named(value->get<std::string>());
}

}  // namespace bc::engine
