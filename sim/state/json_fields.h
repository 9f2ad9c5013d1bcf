#pragma once

#include <string>

#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace bc::sim {

// ReadField for records that arrive from a peer or from authored content:
// a field of the wrong kind is a FormatException naming the record and the
// field, not the JSON library's own error.
template <typename T>
void ReadJsonField(const core::Json& json, const char* record, const char* key, T& out) {
  try {
    core::ReadField(json, key, out);
  } catch (const nlohmann::json::exception&) {
    throw core::FormatException(std::string(record) + " field '" + key + "' has the wrong kind");
  }
}

}  // namespace bc::sim
