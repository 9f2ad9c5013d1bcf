/*
 * Finds a clip by scanning in list order: null entries are skipped and the first matching name
 * wins.
 */
#include "platform/engine/animation/animation_clip.h"

namespace bc::engine {

std::shared_ptr<AnimationClip> RuntimeAnimatorController::FindClip(const std::string& clip_name) const {
  for (const auto& clip : animationClips) {
    if (clip != nullptr && clip->name == clip_name) return clip;
  }
  return nullptr;
}

}  // namespace bc::engine
