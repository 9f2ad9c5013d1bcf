#include "platform/relay/disconnect_cause.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace bc::relay {
namespace {

// The service reports these numbers itself, so they must not move.
TEST(DisconnectCauseTest, ServiceNumbersAreFixed) {
  EXPECT_EQ(core::ToUnderlying(DisconnectCause::None), 0);
  EXPECT_EQ(core::ToUnderlying(DisconnectCause::ExceptionOnConnect), 1);
  EXPECT_EQ(core::ToUnderlying(DisconnectCause::Exception), 4);
  EXPECT_EQ(core::ToUnderlying(DisconnectCause::InvalidAuthentication), 9);
  EXPECT_EQ(core::ToUnderlying(DisconnectCause::InvalidRegion), 13);
}

// A shared number would make two causes print, and be handled, as one.
TEST(DisconnectCauseTest, EveryCauseHasItsOwnNumberAndName) {
  std::set<std::int32_t> values;
  std::set<std::string_view> names;
  for (const auto& member : core::MembersOf<DisconnectCause>()) {
    EXPECT_TRUE(values.insert(core::ToUnderlying(member.value)).second) << member.name;
    EXPECT_TRUE(names.insert(member.name).second) << member.name;
    EXPECT_EQ(core::EnumToString(member.value), member.name);
  }
  EXPECT_EQ(values.size(), 20u);
}

}  // namespace
}  // namespace bc::relay
