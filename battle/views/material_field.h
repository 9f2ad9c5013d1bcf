#pragma once

#include <string_view>

#include "platform/core/json.h"
#include "platform/engine/render/material.h"

namespace bc::battle {

// Reads the template field `key` naming a shared material (Material::Named)
// into `out`; an absent or null field leaves `out` as it is, anything but a
// name is a FormatException.
void ReadMaterial(const core::Json& fields, std::string_view key, engine::MaterialHandle& out);

}  // namespace bc::battle
