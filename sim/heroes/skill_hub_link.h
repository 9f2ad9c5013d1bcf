#pragma once

#include <memory>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The skill-hub hooks that heroes and enemies raise at fixed points of a
// turn. The hub itself lives with the skills; this link keeps the heroes'
// and enemies' rules free of it: the hub (or whoever assembles the battle)
// installs a link that forwards each call, and without one every hook does
// nothing. Like the rules, a link is stateless: everything is in the frame.
class SkillHubLink {
 public:
  virtual ~SkillHubLink() = default;

  virtual void Update_BlockAttack(fw::Frame&, PlayerRef) {}
  virtual void UpdateAll_MoveSectionInit(fw::Frame&, PlayerRef) {}
  virtual void UpdateAll_CharacterMove(fw::Frame&, PlayerRef) {}
  virtual void UpdateAll_CharacterHit(fw::Frame&, PlayerRef, EntityRef /*enemy*/) {}
  virtual void UpdateAll_DamagedEnemy(fw::Frame&, PlayerRef, EntityRef /*enemy*/) {}
  virtual void UpdateAll_CriticalAttack(fw::Frame&, PlayerRef, EntityRef /*enemy*/) {}
  virtual void UpdateAll_EnemyDeath(fw::Frame&, PlayerRef, EntityRef /*enemy*/) {}

  static SkillHubLink& Current();
  static void Install(std::shared_ptr<SkillHubLink> link);
};

}  // namespace bc::sim
