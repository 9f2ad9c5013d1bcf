/*
 * Maps layer names to bit indices through a linear search over a fixed array, where an empty
 * string marks an unnamed layer. Names stay unique because both the list constructor and later
 * renames pass through the same checks.
 */
#include "platform/sim_framework/physics2d/physics_layers2d.h"

#include "platform/core/errors.h"
#include "platform/core/format.h"

namespace bc::fw {

PhysicsLayers2D::PhysicsLayers2D(std::initializer_list<std::string_view> names) {
  if (names.size() > static_cast<size_t>(kMaxLayers)) {
    throw core::ArgumentException(core::Format("at most {0} physics layers", kMaxLayers));
  }
  int32_t index = 0;
  for (std::string_view name : names) SetLayerName(index++, name);
}

void PhysicsLayers2D::SetLayerName(int32_t index, std::string_view name) {
  if (index < 0 || index >= kMaxLayers) {
    throw core::ArgumentException(core::Format("physics layer {0} is out of range", index));
  }
  if (name.empty()) throw core::ArgumentException("a physics layer needs a name");
  int32_t existing = NameToLayer(name);
  // Giving a layer the name it already has is allowed; only another layer's name is refused.
  if (existing != kNoLayer && existing != index) {
    throw core::ArgumentException(core::Format("physics layer name '{0}' is already layer {1}", name, existing));
  }
  names_[static_cast<size_t>(index)] = std::string(name);
}

int32_t PhysicsLayers2D::NameToLayer(std::string_view name) const {
  // Without this check an empty name would match the first unnamed layer.
  if (name.empty()) return kNoLayer;
  for (int32_t i = 0; i < kMaxLayers; ++i) {
    if (names_[static_cast<size_t>(i)] == name) return i;
  }
  return kNoLayer;
}

std::string_view PhysicsLayers2D::LayerToName(int32_t index) const {
  if (index < 0 || index >= kMaxLayers) return {};
  return names_[static_cast<size_t>(index)];
}

uint32_t PhysicsLayers2D::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  // Names on layers 0 and 3 give 1 | 8 = 9; an unknown name yields kNoLayer, whose bit is 0.
  for (std::string_view name : names) mask |= LayerBit(NameToLayer(name));
  return mask;
}

}  // namespace bc::fw
