/*
 * Reads hero and range components from entity-template JSON, writing only the fields that are
 * present.
 */
#include "sim/state/component_json.h"

#include <string>

#include "platform/core/errors.h"

namespace bc::sim {
namespace {

// Absent and null both give nullptr, so either keeps the default. The pointer refers into the
// object and lives no longer than it.
const core::Json* Field(const core::Json& object, const char* component, const char* key) {
  if (!object.is_object()) throw core::FormatException(std::string(component) + ": expected an object");
  auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The integer is taken as raw bits: 98304 is 1.5, while a literal 1.5 is refused.
void ReadRaw(const core::Json& object, const char* component, const char* key, FP& out) {
  const core::Json* v = Field(object, component, key);
  if (v == nullptr) return;
  if (!v->is_number_integer()) throw core::FormatException(std::string(component) + ": \"" + key + "\" must be a raw integer");
  out = FP::FromRaw(v->get<std::int64_t>());
}

}  // namespace

void CharacterModelFromJson(const core::Json& json, CharacterModel& out) {
  constexpr const char* kName = "CharacterModel";
  ReadRaw(json, kName, "MoveAnimTime", out.MoveAnimTime);
  ReadRaw(json, kName, "AttackPointTime", out.AttackPointTime);
  ReadRaw(json, kName, "AttackAnimTime", out.AttackAnimTime);
  ReadRaw(json, kName, "DeathAnimTime", out.DeathAnimTime);
}

void RangeComponentFromJson(const core::Json& json, RangeComponent& out) {
  const core::Json* v = Field(json, "RangeComponent", "WeaponId");
  if (v == nullptr) return;
  // Compared as 64 bits before the cast, so 3000000000 throws instead of being cut to another id.
  if (!v->is_number_integer() || v->get<std::int64_t>() < INT32_MIN || v->get<std::int64_t>() > INT32_MAX) {
    throw core::FormatException("RangeComponent: \"WeaponId\" must be a 32-bit integer");
  }
  out.WeaponId = static_cast<std::int32_t>(v->get<std::int64_t>());
}

}  // namespace bc::sim
