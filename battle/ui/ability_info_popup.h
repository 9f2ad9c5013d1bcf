#pragma once

#include "battle/scene/base_view.h"

namespace bc::battle {

// The details of one ability, opened from the ability choice.
class AbilityInfoPopup : public BaseView {};

}  // namespace bc::battle
