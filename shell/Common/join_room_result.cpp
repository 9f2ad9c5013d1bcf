/*
 * Renders the result as one line, in which the doubled braces of the format come out as single
 * literal ones.
 */
#include "shell/Common/join_room_result.h"

#include "platform/core/composite_format.h"

namespace bc::shell {

std::string JoinRoomResult::ToString() const {
  return core::CompositeFormatOf(
      "JoinRoomResult {{ IsSuccess = {0}, ErrorCode = {1}, IsCreate = {2}, IsValidMode = {3}, IsRejoin = {4} }}",
      IsSuccess, ErrorCode, IsCreate, IsValidMode, IsRejoin);
}

}  // namespace bc::shell
