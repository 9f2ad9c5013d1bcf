/*
 * Tracks which state each layer plays and how far it has run, without posing anything. Play sets a
 * layer's state and fixes its length from the controller's clip; Advance then moves the time on by
 * that length and the current speed. Parameters are only stored and read back, and do not
 * influence the layers. Plays and parameter changes are also written to the engine journal under
 * the owning object.
 */
#include "platform/engine/animation/animator.h"

#include <string>

#include <fmt/format.h>

#include "platform/core/errors.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {

namespace {

// Lives as long as the program, so CurrentStateName can return a reference to its empty name when
// no layer exists.
const AnimatorStateInfo kNoState{};

template <typename Map>
auto ValueIn(const Map& map, const std::string& name) {
  const auto found = map.find(name);
  return found != map.end() ? found->second : typename Map::mapped_type{};
}

}  // namespace

void Animator::Play(const std::string& state_name, int layer, double normalized_time) {
  // Checked before anything is recorded, so a refused layer leaves no trace in the played list or
  // the journal.
  if (layer < -1) throw core::ArgumentOutOfRangeException("Animator layer " + std::to_string(layer) + " does not exist.");
  const auto index = static_cast<std::size_t>(layer < 0 ? 0 : layer);
  // Lower layers come into being too: a first play on layer 2 makes three layers, with 0 and 1
  // left without a state.
  if (layers_.size() <= index) layers_.resize(index + 1);
  auto& state = layers_[index];
  played_.push_back(state_name);
  std::string detail = "Play " + state_name;
  if (layer > 0) detail += " layer=" + std::to_string(layer);
  if (normalized_time != kKeepTime) detail += " time=" + Journal::Number(normalized_time);
  WriteJournal(detail);
  // The request is already recorded by now, so a continued state still counts as played. Its time
  // and length stay as they were, even if the controller has changed since.
  if (normalized_time == kKeepTime && state.name == state_name) return;
  state.name = state_name;
  state.length = LengthOf(state_name);
  state.normalizedTime = normalized_time == kKeepTime ? 0 : normalized_time;
}

void Animator::SetTrigger(const std::string& name) {
  triggers_.insert(name);
  WriteJournal("SetTrigger " + name);
}

void Animator::ResetTrigger(const std::string& name) {
  triggers_.erase(name);
  WriteJournal("ResetTrigger " + name);
}

void Animator::SetFloat(const std::string& name, float value) {
  floats_[name] = value;
  WriteJournal(fmt::format("SetFloat {} {}", name, Journal::Number(value)));
}

void Animator::SetBool(const std::string& name, bool value) {
  bools_[name] = value;
  WriteJournal(fmt::format("SetBool {} {}", name, value));
}

void Animator::SetInteger(const std::string& name, int value) {
  integers_[name] = value;
  WriteJournal(fmt::format("SetInteger {} {}", name, value));
}

bool Animator::IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }
float Animator::GetFloat(const std::string& name) const { return ValueIn(floats_, name); }
bool Animator::GetBool(const std::string& name) const { return ValueIn(bools_, name); }
int Animator::GetInteger(const std::string& name) const { return ValueIn(integers_, name); }

void Animator::WriteJournal(std::string_view detail) const {
  Journal::Current().Write("animator", gameObject(), detail);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0) throw core::ArgumentOutOfRangeException("Animator layer " + std::to_string(layer) + " does not exist.");
  const auto index = static_cast<std::size_t>(layer);
  AnimatorStateInfo info = index < layers_.size() ? layers_[index] : kNoState;
  // Speed belongs to the animator, not the stored layer, so it is filled in at the time of asking.
  info.speed = speed;
  return info;
}

const std::string& Animator::CurrentStateName() const { return layers_.empty() ? kNoState.name : layers_[0].name; }

double Animator::LengthOf(const std::string& state_name) const {
  const auto clip = runtimeAnimatorController ? runtimeAnimatorController->FindClip(state_name) : nullptr;
  // A clip of zero or negative length also gets the fallback, which keeps the division in Advance
  // away from zero.
  return clip && clip->length > 0 ? clip->length : kLengthWithoutClip;
}

void Animator::Advance(double delta_time) {
  for (auto& state : layers_) {
    // Half a second at speed 2 in a state of 4 seconds adds 0.5 * 2 / 4 = 0.25. Layers without a
    // state are skipped, since their length is 0.
    if (!state.name.empty()) state.normalizedTime += delta_time * speed / state.length;
  }
}

void Animator::AdvanceAll(double delta_time) {
  for (Animator* animator : FindObjectsOfType<Animator>()) animator->Advance(delta_time);
}

// The copy shares the controller and takes the speed, but starts with no layers, parameters or
// played states.
Component& Animator::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<Animator>();
  copy.runtimeAnimatorController = runtimeAnimatorController;
  copy.speed = speed;
  return copy;
}

}  // namespace bc::engine
