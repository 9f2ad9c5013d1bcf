#pragma once

#include "platform/sim_framework/ecs/system.h"
#include "platform/sim_framework/physics2d/physics_signals2d.h"
#include "sim/state/signals.h"

namespace bc::sim {

// The enemies' real-time side: while the current hero flies they switch
// their bodies on and walk towards it, slow the flight when they are
// dangerous and near, strike it on the first touch; dead enemies are
// removed once their death animation is over; the end of the flight stops
// them.
class EnemyControlSystem : public fw::SystemBase, public fw::ISignalOnCollisionEnter2D, public ISignalOnCharacterMoveEnd {
 public:
  std::string_view Name() const override { return "EnemyControlSystem"; }
  void Update(fw::Frame& f) override;
  void OnCollisionEnter2D(fw::Frame& f, const fw::CollisionInfo2D& collision) override;
  void OnCharacterMoveEnd(fw::Frame& f) override;

  // One enemy's control tick.
  static void UpdateEnemy(fw::Frame& f, EntityRef enemy);
};

}  // namespace bc::sim
