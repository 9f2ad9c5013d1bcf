#pragma once

#include <string_view>

#include "battle/effects/ps_object.h"
#include "platform/engine/scene/quaternion.h"
#include "platform/engine/scene/vector3.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"

namespace bc::battle {

// Below this distance the enemy stands on its target and aims nowhere.
inline constexpr float kSameSpotDistance = 0.00001f;

// The unit vector from `from` to the world position of `enemy`'s target in
// `frame`; zero when the target has no position or stands on `from`.
engine::Vector3 DirectionToTarget(const fw::Frame& frame, fw::EntityRef enemy, const engine::Vector3& from);

// The turn that points a marker's up axis along `direction` (none for zero).
engine::Quaternion TurnUpTo(const engine::Vector3& direction);

// A pooled marker of `key` without parent at world `at`, turned by `turn`
// and with local `scale`; none when the pool is missing.
PSObject* SpawnMarker(std::string_view key, const engine::Vector3& at, const engine::Quaternion& turn,
                      const engine::Vector3& scale);

}  // namespace bc::battle
