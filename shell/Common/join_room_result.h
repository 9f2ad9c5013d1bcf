#pragma once

#include <cstdint>
#include <string>

namespace bc::shell {

// How an attempt to enter a relay room ended. ErrorCode is the relay
// service's code, or -1 for a failure that has none.
struct JoinRoomResult {
  bool IsSuccess = false;
  std::int32_t ErrorCode = 0;
  bool IsCreate = false;
  bool IsValidMode = true;
  bool IsRejoin = false;

  bool operator==(const JoinRoomResult&) const = default;

  // "JoinRoomResult { IsSuccess = True, ErrorCode = 0, IsCreate = False, IsValidMode = True, IsRejoin = False }"
  std::string ToString() const;
};

}  // namespace bc::shell
