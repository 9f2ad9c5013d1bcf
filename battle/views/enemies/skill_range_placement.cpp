/*
 * Works out where skill-range markers point and puts them in the scene. The direction comes from
 * simulation positions, TurnUpTo makes it a rotation, and SpawnMarker applies that to a pooled
 * object.
 */
#include "battle/views/enemies/skill_range_placement.h"

#include <cmath>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/views/view_math.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model.h"

namespace bc::battle {

engine::Vector3 DirectionToTarget(const fw::Frame& frame, fw::EntityRef enemy, const engine::Vector3& from) {
  const auto* model = frame.TryGet<sim::EnemyModel>(enemy);
  if (model == nullptr) return {};
  const auto* target = frame.TryGet<fw::Transform2D>(model->Target);
  if (target == nullptr) return {};
  const engine::Vector3 to = ToVector3(target->Position);
  // Depth is dropped, so aim and length stay in the plane: an offset of (3, 4) has length 5 and
  // gives (0.6, 0.8, 0).
  const engine::Vector3 delta{to.x - from.x, to.y - from.y, 0};
  const float length = std::hypot(delta.x, delta.y);
  // Guards the division below against a length of zero.
  if (length < kSameSpotDistance) return {};
  return {delta.x / length, delta.y / length, 0};
}

engine::Quaternion TurnUpTo(const engine::Vector3& direction) {
  return engine::Quaternion::FromToRotation({0, 1, 0}, direction);
}

PSObject* SpawnMarker(std::string_view key, const engine::Vector3& at, const engine::Quaternion& turn,
                      const engine::Vector3& scale) {
  PSObjectPoolManager* pools = PSObjectPoolManager::instance();
  if (pools == nullptr) return nullptr;
  PSObject* marker = pools->SpawnObject(key, at, kNoRotation, nullptr, 0, true);
  if (marker == nullptr) return nullptr;
  // Placed after the spawn, which faces it to the camera.
  engine::Transform& placement = marker->gameObject().transform();
  // The marker has no parent, so its local rotation and scale are also its world ones.
  placement.localRotation = turn;
  placement.localScale = scale;
  return marker;
}

}  // namespace bc::battle
