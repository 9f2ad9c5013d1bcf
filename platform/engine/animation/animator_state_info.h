#pragma once

#include <string>
#include <string_view>

namespace bc::engine {

// Where a layer of an animator stands: the state it plays, how far through
// it (0 at the start, 1 at the end of the first run, growing past 1 after),
// its length in seconds and its playback speed.
struct AnimatorStateInfo {
  std::string name;
  double normalizedTime = 0;
  double length = 0;
  double speed = 1;

  bool IsName(std::string_view state_name) const { return !name.empty() && name == state_name; }
};

}  // namespace bc::engine
