/*
 * Reads single fields of a tween component's template JSON into typed values. The readers share
 * one pattern: look the key up, return early when it is missing, check the form, and write `out`
 * last, so a failed read leaves the caller's default untouched.
 */
#include "platform/engine/tween/tween_fields.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/engine/scene/prefab_fields.h"

namespace bc::engine::tween {

void ReadEaseField(const core::Json& fields, std::string_view key, Ease& out) {
  const core::Json* value = FindPrefabField(fields, key);
  if (value == nullptr) return;
  if (!value->is_string()) ThrowMalformedPrefabField(key, "an ease name");
  // A string that names no ease yields an empty result, which has its own error quoting the text
  // found.
  const auto ease = core::EnumFromName<Ease>(value->get<std::string>());
  if (!ease) throw core::FormatException("Unknown ease '" + value->get<std::string>() + "'.");
  out = *ease;
}

void ReadVectorField(const core::Json& fields, std::string_view key, Vector3& out) {
  const core::Json* value = FindPrefabField(fields, key);
  if (value == nullptr) return;
  if (!value->is_array() || value->size() < 2 || value->size() > 3) ThrowMalformedPrefabField(key, "two or three numbers");
  for (const auto& n : *value) {
    if (!n.is_number()) ThrowMalformedPrefabField(key, "two or three numbers");
  }
  // All three components are replaced, so a default z does not survive a two-number value: [3, 4]
  // gives (3, 4, 0).
  out = {(*value)[0].get<float>(), (*value)[1].get<float>(), value->size() == 3 ? (*value)[2].get<float>() : 0.0f};
}

void ReadTargetField(const core::Json& fields, std::string_view key, ObjectTarget& out) {
  const core::Json* value = FindPrefabField(fields, key);
  if (value == nullptr) return;
  if (!value->is_string()) ThrowMalformedPrefabField(key, "a path of child names");
  out.path = value->get<std::string>();
}

}  // namespace bc::engine::tween
