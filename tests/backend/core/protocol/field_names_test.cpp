/*
 * Tests two sources of field names. FieldNameCache works them out at compile time from a type's
 * kTypeName by cutting endings, and adds an "Array" form. FieldPathParser takes a path built with
 * Then and returns the names of the member accesses at its end, as a list or joined with dots. A
 * method call cuts off the steps before it, and a path without a member access at its end is an
 * argument error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "backend/core/protocol/field_name_cache.h"
#include "backend/core/protocol/field_path_parser.h"

namespace bc::backend {
namespace {

// Defines an empty type whose kTypeName is its own name, turned into text by the # operator.
#define NAMED_RECORD(Name)                               \
  struct Name {                                          \
    static constexpr std::string_view kTypeName = #Name; \
  };
NAMED_RECORD(UserInfo)
NAMED_RECORD(ItemData)
NAMED_RECORD(Info)
NAMED_RECORD(Data)
NAMED_RECORD(UserDataInfo)
NAMED_RECORD(ShopInfoData)
NAMED_RECORD(Userinfo)
#undef NAMED_RECORD

template <typename T>
void ExpectFieldNames(std::string_view field, std::string_view array_field) {
  static_assert(!FieldNameCache<T>::fieldName.empty(), "the names are compile-time constants");
  EXPECT_EQ(FieldNameCache<T>::fieldName, field) << T::kTypeName;
  EXPECT_EQ(FieldNameCache<T>::arrayFieldName, array_field) << T::kTypeName;
}

TEST(FieldNameCache, DropsInfoThenDataFromTheTypeName) {
  ExpectFieldNames<UserInfo>("User", "UserArray");
  ExpectFieldNames<ItemData>("Item", "ItemArray");
  ExpectFieldNames<Info>("Info", "InfoArray");  // a bare suffix stays
  ExpectFieldNames<Data>("Data", "DataArray");
  // Both endings go, one after the other: UserDataInfo becomes UserData and then User.
  ExpectFieldNames<UserDataInfo>("User", "UserArray");
  ExpectFieldNames<ShopInfoData>("ShopInfo", "ShopInfoArray");  // "Data" goes, the "Info" before it stays
  ExpectFieldNames<Userinfo>("Userinfo", "UserinfoArray");       // letter case counts
}

struct ProfileRecord {
  std::string Name;
  // A method rather than a field, so that a path can end in a call.
  std::string Nickname() const { return Name; }
};
struct Account {
  ProfileRecord Profile;
  // Gives the same record as Profile, but by a call, so "Main" does not show up in a parsed path.
  const ProfileRecord& Main() const { return Profile; }
  int Level = 0;
};

TEST(FieldPathParser, ReturnsTheTrailingMemberAccessesFromTheRootOutward) {
  const auto profile_name = FieldPath<Account>().Then(&Account::Profile, "Profile").Then(&ProfileRecord::Name, "Name");
  EXPECT_EQ(FieldPathParser<Account>::ParseToString(profile_name), "Profile.Name");
  EXPECT_THAT(FieldPathParser<Account>::Parse(profile_name), testing::ElementsAre("Profile", "Name"));
  EXPECT_EQ(FieldPathParser<Account>::Instance.ParseToString(profile_name), "Profile.Name");

  EXPECT_EQ(FieldPathParser<Account>::ParseToString(FieldPath<Account>().Then(&Account::Level, "Level")), "Level");
  // The walk back stops at a call: what it is called on does not count.
  const auto through_call = FieldPath<Account>().Then(&Account::Main, "Main").Then(&ProfileRecord::Name, "Name");
  EXPECT_EQ(FieldPathParser<Account>::ParseToString(through_call), "Name");
}

TEST(FieldPathParser, AChainNotEndingInAMemberAccessIsAnArgumentError) {
  const auto ends_in_call =
      FieldPath<Account>().Then(&Account::Profile, "Profile").Then(&ProfileRecord::Nickname, "Nickname");
  // A path with no steps stands for the record itself and has no member to name, so it fails with
  // the same message as the call.
  const auto record_itself = FieldPath<Account>();
  const auto message = "is not a member access expression. (Parameter 'expression')";
  EXPECT_THAT([&] { FieldPathParser<Account>::Parse(ends_in_call); },
              testing::ThrowsMessage<core::ArgumentException>(message));
  EXPECT_THAT([&] { FieldPathParser<Account>::ParseToString(record_itself); },
              testing::ThrowsMessage<core::ArgumentException>(message));
}

}  // namespace
}  // namespace bc::backend
