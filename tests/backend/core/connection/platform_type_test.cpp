#include "backend/core/connection/platform_type.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace bc::backend {
namespace {

TEST(PlatformType, EveryMemberRoundTripsThroughItsSignInText) {
  for (const auto& member : core::MembersOf<PlatformType>()) {
    const std::string text = GetEnumMemberValue(member.value);
    EXPECT_EQ(GetValueFromEnumMember<PlatformType>(text), member.value) << member.name;
  }
  EXPECT_EQ(GetEnumMemberValue(PlatformType::KakaoGames), "SIGN_IN_WITH_KAKAO_GAMES");
  EXPECT_EQ(GetValueFromEnumMember<PlatformType>("SIGN_IN_WITH_APPLE"), PlatformType::Apple);
}

TEST(PlatformType, UnknownValuesAndTextsFailNamingThem) {
  using testing::ThrowsMessage;
  EXPECT_THAT([] { GetEnumMemberValue(static_cast<PlatformType>(9)); },
              ThrowsMessage<core::Exception>("No enum member for PlatformType.9"));
  EXPECT_THAT([] { GetValueFromEnumMember<PlatformType>("sign_in_with_apple"); },
              ThrowsMessage<core::Exception>("No enum member 'sign_in_with_apple' in PlatformType"));
}

}  // namespace
}  // namespace bc::backend
