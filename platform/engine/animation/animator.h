#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::engine {

// Plays the states of its controller. Headless there is nothing to pose:
// the animator keeps the state it was told to play and a journal of plays.
class Animator : public Component, public ICloneableComponent {
 public:
  std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;

  void Play(const std::string& state_name);
  const std::string& CurrentStateName() const { return current_state_; }
  const std::vector<std::string>& PlayedStates() const { return played_; }

  Component& CloneInto(GameObject& target) const override;

 private:
  std::string current_state_;
  std::vector<std::string> played_;
};

}  // namespace bc::engine
