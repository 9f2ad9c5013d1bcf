#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace bc::core {

// Records serialise in declaration order, so the ordered form is used throughout.
using Json = nlohmann::ordered_json;

// Reads `key` of `object` into `out` when present and convertible; a missing
// or null key leaves the default. Unknown keys are ignored by construction.
template <typename T>
void ReadField(const Json& object, std::string_view key, T& out) {
  if (!object.is_object()) return;
  auto it = object.find(std::string(key));
  if (it == object.end() || it->is_null()) return;
  out = it->template get<T>();
}

// Parses text; raises FormatException with the parser's message on bad JSON.
Json ParseJson(std::string_view text);

// A parser or reader message without the input it quotes ("; last read:
// '...'"): the text of a broken answer may be a secret.
std::string WithoutQuotedInput(std::string message);

}  // namespace bc::core
