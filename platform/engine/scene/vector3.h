#pragma once

namespace bc::engine {

// Engine-side position (presentation and authoring only; the simulation has
// its own fixed-point vectors).
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace bc::engine
