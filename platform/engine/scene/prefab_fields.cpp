/*
 * Lookup and error helpers for code that reads component fields.
 */
#include "platform/engine/scene/prefab_fields.h"

#include <string>

#include "platform/core/errors.h"

namespace bc::engine {

// The result points into `fields`, so it must not outlive that value; a non-object gives null too.
const core::Json* FindPrefabField(const core::Json& fields, std::string_view key) {
  if (!fields.is_object()) return nullptr;
  auto it = fields.find(std::string(key));
  return it == fields.end() || it->is_null() ? nullptr : &*it;
}

void ThrowMalformedPrefabField(std::string_view key, std::string_view expected) {
  throw core::FormatException("The field '" + std::string(key) + "' must be " + std::string(expected) + ".");
}

}  // namespace bc::engine
