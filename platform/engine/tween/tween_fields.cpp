#include "platform/engine/tween/tween_fields.h"

#include <string>

#include "platform/core/errors.h"

namespace bc::engine::tween {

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

void ReadEaseField(const core::Json& fields, std::string_view key, Ease& out) {
  const core::Json* value = Find(fields, key);
  if (value == nullptr) return;
  if (!value->is_string()) Malformed(key, "an ease name");
  const auto ease = core::EnumFromName<Ease>(value->get<std::string>());
  if (!ease) throw core::FormatException("Unknown ease '" + value->get<std::string>() + "'.");
  out = *ease;
}

void ReadVectorField(const core::Json& fields, std::string_view key, Vector3& out) {
  const core::Json* value = Find(fields, key);
  if (value == nullptr) return;
  if (!value->is_array() || value->size() < 2 || value->size() > 3) Malformed(key, "two or three numbers");
  for (const auto& n : *value) {
    if (!n.is_number()) Malformed(key, "two or three numbers");
  }
  out = {(*value)[0].get<float>(), (*value)[1].get<float>(), value->size() == 3 ? (*value)[2].get<float>() : 0.0f};
}

void ReadTargetField(const core::Json& fields, std::string_view key, ObjectTarget& out) {
  const core::Json* value = Find(fields, key);
  if (value == nullptr) return;
  if (!value->is_string()) Malformed(key, "a path of child names");
  out.path = value->get<std::string>();
}

}  // namespace bc::engine::tween
