#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/animation/animator_state_info.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::engine {

// Plays the states of its controller, one state per layer. Headless there is
// nothing to pose: each layer keeps its state and how far it has run, and
// the animator keeps a journal of the states it was told to play. Plays and
// parameter sets also go to the engine journal as "animator" lines.
class Animator : public Component, public ICloneableComponent {
 public:
  // Play's time for "continue the state when it already plays, else start it".
  static constexpr double kKeepTime = -std::numeric_limits<double>::infinity();
  // A state whose controller has no clip of its name still runs its course
  // in this many seconds, so waits on it end.
  static constexpr double kLengthWithoutClip = 1;

  std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
  // Playback speed of every layer.
  double speed = 1;

  // Plays `state_name` on `layer` (-1 stands for the base layer 0) from
  // `normalized_time`; with kKeepTime a state that already plays on the
  // layer continues where it is. Layers come into being when first played;
  // a layer below -1 is an argument error.
  void Play(const std::string& state_name, int layer = -1, double normalized_time = kKeepTime);

  // The parameters the controller's transitions would read. Headless there
  // is no state machine to consume a trigger: it stays set until
  // ResetTrigger. A parameter never set reads 0 or false.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetFloat(const std::string& name, float value);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  bool IsTriggerSet(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;

  // A layer nothing has played on answers an empty state; a negative layer
  // is an argument error.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }

  // The state of the base layer.
  const std::string& CurrentStateName() const;
  const std::vector<std::string>& PlayedStates() const { return played_; }

  // Runs every layer on by `delta_time` seconds of game time.
  void Advance(double delta_time);
  // Advances every animator of an object active in the loaded scenes.
  static void AdvanceAll(double delta_time);

  Component& CloneInto(GameObject& target) const override;

 private:
  double LengthOf(const std::string& state_name) const;
  void WriteJournal(std::string_view detail) const;

  std::vector<AnimatorStateInfo> layers_;
  std::vector<std::string> played_;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> integers_;
};

}  // namespace bc::engine
