#pragma once

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/components.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// What the hero's travel needs of its weapon's asset: the speed curve over
// the normalised travel time and its scale. The weapon assets implement it;
// a weapon without one travels at a constant factor of 1.
class IHeroMoveCurve {
 public:
  virtual ~IHeroMoveCurve() = default;
  virtual FP EvaluateMoveCurve(FP t) const = 0;
  virtual float MoveCurveSpeed() const = 0;
};

// The operations of a hero's CharacterModel. The component is a plain
// record of the frame; its rules live here. `model` is the component of
// the hero being worked on (its own player is model.MPlayerRef).
struct CharacterModelOps {
  // The control section's drag, kept for the aiming views.
  static void UpdateCharacterInput(fw::Frame& f, CharacterModel& model);
  // The launch wait; true on the tick the travel starts.
  static bool UpdateWaitForMoveStart(fw::Frame& f, CharacterModel& model);
  static void CheckCharacterMoveManaGet(fw::Frame& f, CharacterModel& model);
  static void CheckCloseEnemyAndProjectile(fw::Frame& f, CharacterModel& model);
  // The travel along the aimed line; true on the tick the travel ends.
  static bool UpdateMoveCharacter(fw::Frame& f, CharacterModel& model);

  // The partner's hero and the breakable projectiles inside the attack fan.
  static std::vector<EntityRef> CheckCharacter(fw::Frame& f, CharacterModel& model);
  static std::vector<EntityRef> CheckProjectile(fw::Frame& f, CharacterModel& model);

  static void TakeDamage(fw::Frame& f, CharacterModel& model, FP damage, EntityRef characterRef, EntityRef attackRef,
                         bool isConfirmedDamage);
  static void AddShield(fw::Frame& f, CharacterModel& model, FP shieldCount);
  static void Heal_Rate(fw::Frame& f, CharacterModel& model, FP healRate);
  static void Heal_Value(fw::Frame& f, CharacterModel& model, FP healValue);
  static void CheckCharacterDeath(fw::Frame& f, CharacterModel& model);
  // A status of kind id given to the hero by shooter, kept by the status
  // rules (a kind that forbids duplicates refreshes the giver's entry).
  static void AddCharacterStatus(fw::Frame& f, CharacterModel& model, FP id, FP turn, FP value, EntityRef shooter);
};

}  // namespace bc::sim
