#include "platform/engine/animation/animator.h"

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

void Animator::Play(const std::string& state_name) {
  current_state_ = state_name;
  played_.push_back(state_name);
}

Component& Animator::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<Animator>();
  copy.runtimeAnimatorController = runtimeAnimatorController;
  return copy;
}

}  // namespace bc::engine
