#pragma once

namespace bc::engine {

// A point or size of the screen and the retained UI, in pixels or canvas units.
struct Vector2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};

}  // namespace bc::engine
