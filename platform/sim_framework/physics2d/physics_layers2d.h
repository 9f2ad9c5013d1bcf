#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bc::fw {

// The named collision layers of a simulation, part of its configuration so
// that both devices agree on the numbers behind the names. A layer is a bit
// index 0..31; a mask is a set of layers, -1 (all bits) meaning every layer.
class PhysicsLayers2D {
 public:
  static constexpr int32_t kMaxLayers = 32;
  static constexpr int32_t kNoLayer = -1;
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

  PhysicsLayers2D() = default;
  // Names in layer order: the first name is layer 0. More than kMaxLayers
  // names, an empty name or a repeated name is an argument error.
  PhysicsLayers2D(std::initializer_list<std::string_view> names);

  // Gives `name` the layer `index`; an index outside 0..31, an empty name or
  // a name already used by another layer is an argument error.
  void SetLayerName(int32_t index, std::string_view name);

  // The layer of a name, kNoLayer when no layer has that name.
  int32_t NameToLayer(std::string_view name) const;
  // The name of a layer, empty for an unnamed or out-of-range layer.
  std::string_view LayerToName(int32_t index) const;

  // The mask of the named layers; unknown names add nothing.
  uint32_t GetMask(std::initializer_list<std::string_view> names) const;

  static constexpr uint32_t LayerBit(int32_t layer) {
    return layer >= 0 && layer < kMaxLayers ? (1u << layer) : 0u;
  }

 private:
  std::array<std::string, kMaxLayers> names_{};
};

}  // namespace bc::fw
