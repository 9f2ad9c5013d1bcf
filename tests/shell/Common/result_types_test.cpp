/*
 * Checks that two result values print in a fixed text form and compare or convert by their codes.
 */
#include <gtest/gtest.h>

#include "shell/Common/join_room_result.h"
#include "shell/Common/origin_response.h"

namespace bc::shell {
namespace {

TEST(JoinRoomResultTest, TextFormAndEquality) {
  const JoinRoomResult rejoined{.IsSuccess = true, .ErrorCode = 0, .IsCreate = false, .IsRejoin = true};
  // IsValidMode is not set above, so the True in the text is its default.
  EXPECT_EQ(rejoined.ToString(),
            "JoinRoomResult { IsSuccess = True, ErrorCode = 0, IsCreate = False, IsValidMode = True, IsRejoin = True }");
  EXPECT_EQ(rejoined, (JoinRoomResult{.IsSuccess = true, .IsRejoin = true}));
  EXPECT_NE(rejoined, (JoinRoomResult{.IsSuccess = true}));
  EXPECT_NE((JoinRoomResult{.ErrorCode = 32749}), (JoinRoomResult{.ErrorCode = 32748}));
}

TEST(OriginResponseTest, CodeAsGameCodeAndText) {
  const OriginResponse failed(2001);
  EXPECT_FALSE(failed.Ok());
  EXPECT_EQ(failed.GameErrorCode(), GameErrorCode::NotEnoughResource);
  EXPECT_EQ(failed.ToString(), "OriginResponse { errorCode = 2001, GameErrorCode = NotEnoughResource }");
  // A code without a name in the enum prints as its number, so 99 appears twice, while 2001 above
  // prints its name.
  EXPECT_EQ(OriginResponse(99).ToString(), "OriginResponse { errorCode = 99, GameErrorCode = 99 }");
  EXPECT_TRUE(OriginResponse().Ok());
}

}  // namespace
}  // namespace bc::shell
