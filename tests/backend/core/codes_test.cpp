#include <gtest/gtest.h>

#include "backend/core/protocol/nim_web_socket_close_description.h"
#include "backend/core/protocol/nimbrel_error_code.h"
#include "backend/core/connection/platform_type.h"
#include "backend/core/connection/timeout_option.h"

namespace bc::backend {
namespace {

TEST(BackendCodes, NamesAreTheLocalisationAndLogTexts) {
  EXPECT_EQ(core::EnumToString(NimbrelErrorCode::MaintenanceError), "MaintenanceError");
  EXPECT_EQ(core::EnumToString(NimbrelErrorCode::DuplicatePlatform), "DuplicatePlatform");
  EXPECT_EQ(static_cast<int>(NimbrelErrorCode::EndOfNimbrelError), 1000);
  // A code the table lacks (a game service's own) travels as its number.
  EXPECT_EQ(core::EnumToString(static_cast<NimbrelErrorCode>(2002)), "2002");
  EXPECT_EQ(core::EnumToString(NimWebSocketCloseDescription::ConnectionReleased), "ConnectionReleased");
  EXPECT_EQ(core::EnumFromName<NimWebSocketCloseDescription>("Kickout"), NimWebSocketCloseDescription::Kickout);
}

TEST(BackendCodes, PlatformTextsRoundTrip) {
  for (const auto& member : core::MembersOf<PlatformType>()) {
    const auto text = PlatformTypeText(member.value);
    ASSERT_TRUE(text) << member.name;
    EXPECT_EQ(PlatformTypeFromText(*text), member.value);
  }
  EXPECT_EQ(PlatformTypeText(PlatformType::KakaoGames), "SIGN_IN_WITH_KAKAO_GAMES");
  EXPECT_EQ(PlatformTypeFromText("SIGN_IN_WITH_NOTHING"), std::nullopt);
  EXPECT_EQ(PlatformTypeText(static_cast<PlatformType>(9)), std::nullopt);
}

TEST(BackendCodes, TimeoutOptionDefaults) {
  const TimeoutOption option;
  EXPECT_EQ(option.timeoutSec, 5);
  EXPECT_EQ(option.retryCount, 1);
}

}  // namespace
}  // namespace bc::backend
