#pragma once

#include "battle/scene/base_view.h"

namespace bc::battle {

// The details of the player's weapon.
class WeaponInfoPopup : public BaseView {};

}  // namespace bc::battle
