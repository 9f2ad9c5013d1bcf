#pragma once

namespace bc::engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace bc::engine
