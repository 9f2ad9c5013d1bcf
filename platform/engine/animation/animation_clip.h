#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bc::engine {

// One authored animation: its name and its length in seconds.
struct AnimationClip {
  std::string name;
  double length = 0;
};

// The clips an animator can play, by state name (a state plays the clip of its name).
struct RuntimeAnimatorController {
  std::string name;
  std::vector<std::shared_ptr<AnimationClip>> animationClips;

  // The clip of that name; none without one.
  std::shared_ptr<AnimationClip> FindClip(const std::string& clip_name) const;
};

}  // namespace bc::engine
