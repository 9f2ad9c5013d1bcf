#pragma once

#include "platform/core/json.h"
#include "sim/state/components.h"

namespace bc::sim {

// Entity-template forms of this layer's components, in the framework's
// convention: FP values are raw integers (65536 is 1); a missing field keeps
// the component's default; a malformed field raises FormatException.
//   CharacterModel: {"MoveAnimTime": t, "AttackPointTime": t, "AttackAnimTime": t, "DeathAnimTime": t}
//   RangeComponent: {"WeaponId": id}
void CharacterModelFromJson(const core::Json& json, CharacterModel& out);
void RangeComponentFromJson(const core::Json& json, RangeComponent& out);

}  // namespace bc::sim
