#pragma once

#include <cstdint>
#include <string>

namespace bc::shell {

// The player's user record as the backend last sent it.
struct DBUser {
  std::string Nickname;
  std::int32_t MaxModeId = 1;
  std::int32_t MaxClearModeId = 0;
  std::int32_t NormalModeClearWave = 0;
};

}  // namespace bc::shell
