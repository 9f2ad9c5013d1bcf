#pragma once

#include <string>

#include "platform/core/json.h"

namespace bc::shell::SerializeExtension {

// The object's JSON text with the serialiser's defaults: compact, members in
// declaration order. T needs a to_json for core::Json.
template <typename T>
std::string ToJson(const T& obj) {
  return core::Json(obj).dump();
}

}  // namespace bc::shell::SerializeExtension
