#pragma once

#include <cstdint>
#include <string>

namespace bc::relay {

// One actor of a room as the local client sees it.
struct RelayPlayer {
  std::int32_t ActorNumber = 0;
  std::string UserId;
  std::string NickName;
  bool IsInactive = false;
  bool IsLocal = false;
  bool IsMasterClient = false;

  // {"ActorNumber":1,"UserId":"...","NickName":"...","IsInactive":false,...}
  std::string ToJson() const;
  bool operator==(const RelayPlayer&) const = default;
};

}  // namespace bc::relay
