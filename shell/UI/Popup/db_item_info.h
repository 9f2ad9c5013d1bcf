#pragma once

#include <cstdint>

namespace bc::shell {

// One item record of the player as the reward popups take it.
struct DBItemInfo {
  std::int32_t Id = 0;
  std::int64_t Count = 0;
};

}  // namespace bc::shell
