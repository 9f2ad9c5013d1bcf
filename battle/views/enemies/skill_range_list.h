#pragma once

#include <vector>

#include "battle/effects/ps_object.h"
#include "platform/engine/scene/object.h"

namespace bc::battle {

// The pooled skill-range previews an enemy shows between its range-on and
// range-off events.
using SkillRangeList = std::vector<engine::ObjectRef<PSObject>>;

// Gives every preview still out back to its pool (Return, so the pool hands
// it out again) and empties the list.
void ReturnAll(SkillRangeList& list);

}  // namespace bc::battle
