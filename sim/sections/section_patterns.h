#pragma once

#include <cstdint>
#include <functional>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/sections/section_base_data.h"
#include "sim/state/value_types.h"

// The patterns several turn sections share.
namespace bc::sim {

struct SectionPatterns {
  // The action runner: while the cursor is below the asset's action count,
  // plays the action under it and moves on when it reports done; the tick
  // ends there. True once the cursor has passed the last action (at once
  // for a missing asset or an empty list).
  static bool RunActions(fw::Frame& f, const SectionBaseData* asset, std::int32_t& cursor);

  // The before-move and end-of-turn skill play-through over the current
  // player's entries. True when the cursor has passed the last entry.
  static bool PlaySkillsStepwise(fw::Frame& f, std::int32_t& cursor);
  // The battle section's skill play-through. True when the cursor has
  // passed the last entry.
  static bool PlaySkillsInBattle(fw::Frame& f, std::int32_t& cursor);

  // The enemies act one at a time: the acting enemy's step runs alone until
  // it reports done; otherwise every living enemy's step runs in entity
  // order and the first not done becomes the acting one. True when every
  // enemy reported done.
  static bool RunEnemiesOneAtATime(fw::Frame& f, EntityRef& acting, const std::function<bool(EntityRef)>& step);

  // Every living enemy's Skill_AfterControlSection, in entity order.
  static void EnemiesAfterControl(fw::Frame& f);
};

}  // namespace bc::sim
