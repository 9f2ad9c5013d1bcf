#pragma once

#include "battle/views/enemy_view.h"
#include "platform/engine/scene/object.h"
#include "sim/state/events.h"

namespace bc::battle {

// An enemy that casts: a notice shows over it while it casts, and its
// casting pose only moves while a hero travels (the simulation starts and
// stops that with EventEnemyAttackAnim, which names no enemy).
class CastingEnemyView : public EnemyView {
 public:
  engine::ObjectRef<engine::GameObject> objNotice;
  // The speed the casting pose resumes with: the last one any
  // EventSetAnimSpeed carried.
  float animSpeed = 0;

  void OnInitialize() override;
  void OnActivate(const fw::Frame& frame) override;

 protected:
  void EnemyCasting(const fw::Frame& frame, const sim::EventEnemyCasting& event) override;

 private:
  void SetAnimSpeed(const fw::Frame& frame, const sim::EventSetAnimSpeed& event);
  void EnemyAttackAnim(const fw::Frame& frame, const sim::EventEnemyAttackAnim& event);
};

}  // namespace bc::battle
