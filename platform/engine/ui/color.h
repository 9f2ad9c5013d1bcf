#pragma once

namespace bc::engine {

// A colour with red, green, blue and alpha from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace bc::engine
