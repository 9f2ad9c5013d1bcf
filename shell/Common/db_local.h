#pragma once

#include <cstdint>

namespace bc::shell {

// The player's local choices, kept in the preference store by the data
// manager: the weapon and mode picked in the lobby and whether the normal
// mode's new-mode mark is still up (1) or was looked at (0).
struct DBLocal {
  std::int32_t SelectWeaponId = 8;
  std::int32_t SelectModeId = 1;
  std::int32_t IsFirstOpenNormalMode = 0;
};

}  // namespace bc::shell
