#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/components.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// Ready-made steps of the abilities, over the entry's owner.
struct AbilitySupport {
  // The owner's partner (the other slot).
  static PlayerRef Partner(fw::Frame& f, const PlayerSkillData& d);
  // The player's hero model, or nullptr.
  static CharacterModel* Character(fw::Frame& f, PlayerRef p);
  // Whether the player's hero exists and is not dead.
  static bool IsAlive(fw::Frame& f, PlayerRef p);
  // The position of an entity, or nothing without a transform.
  static std::optional<FPVector2> PositionOf(fw::Frame& f, EntityRef e);

  // The Id of the entry's ability row, or nothing without one.
  static std::optional<std::int32_t> AbilityRowId(const PlayerSkillData& d);
  // Raises EventAbilityToast with the entry's row Id; false (and nothing
  // raised) without a row.
  static bool Toast(fw::Frame& f, const PlayerSkillData& d);

  static void Heal_Rate(fw::Frame& f, PlayerRef p, FP rate);
};

// Which of the entry's values a stat effect adds, to whom, with which sign.
enum class EffectValue : std::uint8_t { A, B };
enum class EffectTarget : std::uint8_t { Owner, Partner };

struct StatEffect {
  EStat Stat = EStat::AttackRate;
  EffectValue Value = EffectValue::A;
  EffectTarget Target = EffectTarget::Owner;
  bool Subtract = false;
};

// Adds each effect's value to its weapon stat, in order.
void ApplyStatEffects(fw::Frame& f, const PlayerSkillData& d, std::span<const StatEffect> effects);

}  // namespace bc::sim
