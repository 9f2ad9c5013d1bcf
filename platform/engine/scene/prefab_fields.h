#pragma once

#include <string_view>

#include "platform/core/json.h"

namespace bc::engine {

// Shared by the readers of component fields in object templates.
// The value at `key`, or none when the key is missing or null.
const core::Json* FindPrefabField(const core::Json& fields, std::string_view key);
// Raises FormatException: "The field '<key>' must be <expected>."
[[noreturn]] void ThrowMalformedPrefabField(std::string_view key, std::string_view expected);

}  // namespace bc::engine
