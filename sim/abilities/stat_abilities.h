#pragma once

#include <vector>

#include "sim/abilities/ability_support.h"
#include "sim/skills/player_skill_base.h"

namespace bc::sim {

// The timed stat abilities: a one-off stat change. With a TotalTime above
// 0 the change waits for the next skill play-through, which then holds the
// entry for TotalTime; the change is never taken back. One class serves
// every member; they differ only in their effects and in whether the
// change comes at the start or at the end of the show.
class TimedStatAbility : public PlayerSkillBase {
 public:
  enum class When { OnStart, OnEnd };

  TimedStatAbility(std::vector<StatEffect> effects, When when) : effects_(std::move(effects)), when_(when) {}

  void OnInitialize(fw::Frame& f, PlayerSkillData& d) const override;
  void OnStart(fw::Frame& f, PlayerSkillData& d) const override;
  void OnRunning(fw::Frame& f, PlayerSkillData& d) const override;
  void OnEnd(fw::Frame& f, PlayerSkillData& d) const override;

 private:
  void OnActiveSkill(fw::Frame& f, const PlayerSkillData& d) const { ApplyStatEffects(f, d, effects_); }

  std::vector<StatEffect> effects_;
  When when_;
};

// The stat abilities that change their stats once, when initialised.
class InitStatAbility : public PlayerSkillBase {
 public:
  explicit InitStatAbility(std::vector<StatEffect> effects) : effects_(std::move(effects)) {}
  void OnInitialize(fw::Frame& f, PlayerSkillData& d) const override { ApplyStatEffects(f, d, effects_); }

 private:
  std::vector<StatEffect> effects_;
};

// Registers the timed and one-off stat abilities under their class names.
void RegisterStatAbilityTypes(fw::AssetStore& store);

}  // namespace bc::sim
