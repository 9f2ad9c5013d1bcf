/*
 * Resolves a template field to a shared material by name.
 */
#include "battle/views/material_field.h"

#include <string>

#include "platform/core/errors.h"

namespace bc::battle {

void ReadMaterial(const core::Json& fields, std::string_view key, engine::MaterialHandle& out) {
  const auto it = fields.find(std::string(key));
  if (it == fields.end() || it->is_null()) return;
  // Throws before anything is assigned, so a number or an object in the field leaves the caller's
  // handle unchanged.
  if (!it->is_string()) throw core::FormatException("The field '" + std::string(key) + "' must be a material's name.");
  out = engine::Material::Named(it->get<std::string>());
}

}  // namespace bc::battle
