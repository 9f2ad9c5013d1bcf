/*
 * Reads the three physics components from JSON, taking numbers as raw fixed-point integers so that
 * no floating-point conversion enters. Each reader fills a local component and assigns it to the
 * output last, so an exception on a malformed field leaves the output untouched. Missing and null
 * fields keep the component's defaults, and unknown keys are ignored.
 */
#include "platform/sim_framework/physics2d/physics2d_json.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/sim_framework/physics2d/physics_layers2d.h"

namespace bc::fw {
namespace {

// A null result stands for both a missing key and an explicit null. Otherwise the pointer leads
// into the object and must not outlive it.
const core::Json* Field(const core::Json& object, const char* component, const char* key) {
  if (!object.is_object()) throw core::FormatException(std::string(component) + ": expected an object");
  auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Never returns, so callers can read the value right after their check without an else.
[[noreturn]] void Malformed(const char* component, const char* key, const char* expected) {
  throw core::FormatException(std::string(component) + ": \"" + key + "\" must be " + expected);
}

void ReadFP(const core::Json& object, const char* component, const char* key, FP& out) {
  const core::Json* v = Field(object, component, key);
  if (v == nullptr) return;
  // A number with a decimal point is refused, even 1.0. A 1 means one raw step of FP, not one
  // unit.
  if (!v->is_number_integer()) Malformed(component, key, "a raw integer");
  out = FP::FromRaw(v->get<int64_t>());
}

void ReadVector(const core::Json& object, const char* component, const char* key, FPVector2& out) {
  const core::Json* v = Field(object, component, key);
  if (v == nullptr) return;
  // The size is checked before the elements, so a short array is never indexed past its end.
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number_integer() || !(*v)[1].is_number_integer()) {
    Malformed(component, key, "[x, y] of raw integers");
  }
  out = {FP::FromRaw((*v)[0].get<int64_t>()), FP::FromRaw((*v)[1].get<int64_t>())};
}

// The component stores the flag as an integer, but the JSON numbers 0 and 1 are refused.
void ReadBool(const core::Json& object, const char* component, const char* key, int32_t& out) {
  const core::Json* v = Field(object, component, key);
  if (v == nullptr) return;
  if (!v->is_boolean()) Malformed(component, key, "true or false");
  out = v->get<bool>() ? 1 : 0;
}

// A field naming one of two values; missing leaves `out` as it is.
template <typename E>
void ReadChoice(const core::Json& object, const char* component, const char* key, const char* first, E firstValue,
                const char* second, E secondValue, E& out) {
  const core::Json* v = Field(object, component, key);
  if (v == nullptr) return;
  std::string expected = std::string("\"") + first + "\" or \"" + second + "\"";
  if (!v->is_string()) Malformed(component, key, expected.c_str());
  const std::string& name = v->get_ref<const std::string&>();
  // Names match exactly, including case: "circle" is malformed where "Circle" is expected.
  if (name == first) {
    out = firstValue;
  } else if (name == second) {
    out = secondValue;
  } else {
    Malformed(component, key, expected.c_str());
  }
}

}  // namespace

void Transform2DFromJson(const core::Json& json, Transform2D& out) {
  constexpr const char* kName = "Transform2D";
  Transform2D t;
  ReadVector(json, kName, "Position", t.Position);
  ReadFP(json, kName, "Rotation", t.Rotation);
  out = t;
}

void PhysicsCollider2DFromJson(const core::Json& json, PhysicsCollider2D& out) {
  constexpr const char* kName = "PhysicsCollider2D";
  PhysicsCollider2D c;
  ReadChoice(json, kName, "Shape", "Circle", ShapeType2D::Circle, "Box", ShapeType2D::Box, c.Shape);
  ReadFP(json, kName, "Radius", c.Radius);
  ReadVector(json, kName, "Extents", c.Extents);
  ReadFP(json, kName, "Rotation", c.Rotation);
  ReadVector(json, kName, "Offset", c.Offset);
  if (const core::Json* layer = Field(json, kName, "Layer")) {
    // The type is checked before the value is read. Reading 64 bits matters: 4294967296 cut to 32
    // bits would become 0 and pass as a valid layer.
    if (!layer->is_number_integer() || layer->get<int64_t>() < 0 ||
        layer->get<int64_t>() >= PhysicsLayers2D::kMaxLayers) {
      Malformed(kName, "Layer", "a layer number from 0 to 31");
    }
    c.Layer = layer->get<int32_t>();
  }
  ReadBool(json, kName, "IsTrigger", c.IsTrigger);
  out = c;
}

void PhysicsBody2DFromJson(const core::Json& json, PhysicsBody2D& out) {
  constexpr const char* kName = "PhysicsBody2D";
  PhysicsBody2D b;
  // Static cannot be named here; the text "Static" is reported as malformed.
  ReadChoice(json, kName, "Kind", "Dynamic", BodyKind2D::Dynamic, "Kinematic", BodyKind2D::Kinematic, b.Kind);
  ReadFP(json, kName, "Mass", b.Mass);
  ReadFP(json, kName, "Drag", b.Drag);
  ReadVector(json, kName, "Velocity", b.Velocity);
  ReadBool(json, kName, "Enabled", b.Enabled);
  out = b;
}

}  // namespace bc::fw
