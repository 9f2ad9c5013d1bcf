/*
 * Pins down the game enums at compile time and at run time. Static assertions fix the underlying
 * types, a template walks the member list of each enum to check names and values, and the
 * remaining tests fix chosen numbers, text forms, the parsing of cell text and the mapping from
 * weapons to items.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "data/tables/battle_enums.h"
#include "data/tables/column_enums.h"
#include "data/tables/item_id.h"
#include "data/tables/record_enums.h"
#include "data/tables/scene_names.h"
#include "data/tables/sound_enums.h"

namespace bc::data {
namespace {

using core::EnumFromName;
using core::EnumToString;
using core::EnumTryParse;

// Compares the exact type, so a change of sign fails as well as a change of size.
template <typename E, typename U>
constexpr bool HasWidth = std::is_same_v<std::underlying_type_t<E>, U>;

// Widths are part of the stored formats (table cells, records, frame bytes).
static_assert(HasWidth<EAbilityGrade, std::uint8_t> && HasWidth<EPlayerSkillType, std::uint8_t> &&
              HasWidth<EAbilityClass, std::uint8_t> && HasWidth<ELevelUpEventType, std::uint8_t> &&
              HasWidth<EEnemyClass, std::uint8_t> && HasWidth<EProjectileType, std::uint8_t> &&
              HasWidth<EPatternType, std::uint8_t> && HasWidth<EGameMode, std::uint8_t> &&
              HasWidth<EWeaponType, std::uint8_t> && HasWidth<EItemType, std::uint8_t> &&
              HasWidth<ECharacterState, std::uint8_t> && HasWidth<EAbilityCondition, std::uint8_t> &&
              HasWidth<EPatternClass, std::uint8_t> && HasWidth<EStatusType, std::uint8_t> &&
              HasWidth<ESpawnEntityType, std::uint8_t>);
// These are signed and four bytes wide, so unlike the byte enums above they can also hold negative
// numbers.
static_assert(HasWidth<EBuyType, std::int32_t> && HasWidth<EShopList, std::int32_t> &&
              HasWidth<ShopResetType, std::int32_t> && HasWidth<ETutorialType, std::int32_t> &&
              HasWidth<EQuestGroup, std::int32_t> && HasWidth<ItemId, std::int32_t> &&
              HasWidth<EQuestType, std::int32_t> && HasWidth<ESoundSfx, std::int32_t> &&
              HasWidth<ESoundBgm, std::int32_t> && HasWidth<EFunnelType, std::int32_t>);

// Every member's name reads back to the member, and values are unique.
template <typename E>
void ExpectRoundTrip() {
  // Works from the registered member list, so a new member is covered without touching the test,
  // while a new enum needs its own call below.
  const auto members = core::MembersOf<E>();
  for (std::size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(EnumFromName<E>(members[i].name), members[i].value) << members[i].name;
    EXPECT_EQ(EnumToString(members[i].value), members[i].name);
    // Starting at i + 1 compares each pair once and never a member with itself. If two names
    // shared a value, turning that value into text could return only one of them, and the other
    // would no longer round-trip.
    for (std::size_t j = i + 1; j < members.size(); ++j) {
      EXPECT_NE(core::ToUnderlying(members[i].value), core::ToUnderlying(members[j].value))
          << core::TypeNameOf<E>() << " " << members[i].name << " " << members[j].name;
    }
  }
}

TEST(GameEnums, EveryMemberRoundTripsByName) {
  ExpectRoundTrip<EAbilityGrade>();
  ExpectRoundTrip<EPlayerSkillType>();
  ExpectRoundTrip<EAbilityClass>();
  ExpectRoundTrip<ELevelUpEventType>();
  ExpectRoundTrip<EEnemyClass>();
  ExpectRoundTrip<EProjectileType>();
  ExpectRoundTrip<EPatternType>();
  ExpectRoundTrip<EGameMode>();
  ExpectRoundTrip<EWeaponType>();
  ExpectRoundTrip<EItemType>();
  ExpectRoundTrip<EBuyType>();
  ExpectRoundTrip<EShopList>();
  ExpectRoundTrip<ShopResetType>();
  ExpectRoundTrip<ETutorialType>();
  ExpectRoundTrip<EQuestGroup>();
  ExpectRoundTrip<ItemId>();
  ExpectRoundTrip<EQuestType>();
  ExpectRoundTrip<ECharacterState>();
  ExpectRoundTrip<EAbilityCondition>();
  ExpectRoundTrip<EPatternClass>();
  ExpectRoundTrip<EStatusType>();
  ExpectRoundTrip<ESpawnEntityType>();
  ExpectRoundTrip<ESoundSfx>();
  ExpectRoundTrip<ESoundBgm>();
  ExpectRoundTrip<EFunnelType>();
}

// Fixes numbers that a member inserted or removed in the middle would shift. EQuestType has 30
// members and EasyModeClear is 29, which fits a count from 0; ItemId also has 30 members but
// reaches 5003, so a count alone says nothing about the values.
TEST(GameEnums, MemberCountsAndEdgeValues) {
  EXPECT_EQ(core::MembersOf<EQuestType>().size(), 30u);
  EXPECT_EQ(core::ToUnderlying(EQuestType::EasyModeClear), 29);
  EXPECT_EQ(core::MembersOf<ItemId>().size(), 30u);
  EXPECT_EQ(core::ToUnderlying(ItemId::MASTERYPASS_CRIDAMAGERATE), 5003);
  EXPECT_EQ(core::MembersOf<ESoundSfx>().size(), 19u);
  EXPECT_EQ(core::ToUnderlying(ESoundSfx::ingame_tovik_fire_meteor_attack), 18);
  EXPECT_EQ(core::ToUnderlying(EFunnelType::EndFunnel), 1341);
  EXPECT_EQ(core::ToUnderlying(EQuestGroup::Wood), 1008);
  EXPECT_EQ(core::ToUnderlying(EBuyType::AdFree), 3);
  EXPECT_EQ(core::ToUnderlying(EGameMode::EASY), 1);
}

// The text is the member's exact spelling, including lower case, inner underscores and the
// trailing one in "Brush_Passive_".
TEST(GameEnums, TextFormIsTheMemberName) {
  EXPECT_EQ(EnumToString(ESoundSfx::ingame_boss_bull_skill_hit), "ingame_boss_bull_skill_hit");
  EXPECT_EQ(EnumToString(ESoundBgm::bgm_tovik_ingame_boss), "bgm_tovik_ingame_boss");
  EXPECT_EQ(EnumToString(EProjectileType::Straight_NonRotate), "Straight_NonRotate");
  EXPECT_EQ(EnumToString(ESpawnEntityType::Brush_Passive_), "Brush_Passive_");
  EXPECT_EQ(EnumToString(EFunnelType::IsFirstNormalMode_Wave_51), "IsFirstNormalMode_Wave_51");
  // A value without a member shows its number.
  EXPECT_EQ(EnumToString(static_cast<EBuyType>(1)), "1");
  EXPECT_EQ(core::TypeNameOf<EAbilityGrade>(), "EAbilityGrade");
}

TEST(GameEnums, CellTextParsesByNameOrNumber) {
  // Surrounding blanks are ignored and a leading plus is allowed. Names separated by commas are
  // combined bit by bit: Bronze is 1 and Gold is 2, so "Bronze, Gold" gives 3, which is Platinum.
  // An empty part, as after the comma in "Gold,", makes the whole text invalid. Numbers only have
  // to fit the underlying type, so 9 passes without a member while 256 and -1 do not.
  struct Case {
    const char* text;
    std::optional<EAbilityGrade> expected;
  };
  const Case cases[] = {
      {"Gold", EAbilityGrade::Gold},
      {"  Platinum \t", EAbilityGrade::Platinum},
      {"gold", std::nullopt},  // letter case counts
      {"2", EAbilityGrade::Gold},
      {"+3", EAbilityGrade::Platinum},
      {"9", static_cast<EAbilityGrade>(9)},  // numbers need no member
      {"256", std::nullopt},                 // beyond one byte
      {"-1", std::nullopt},
      {"Bronze, Gold", EAbilityGrade::Platinum},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"Gold,", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(EnumTryParse<EAbilityGrade>(c.text), c.expected) << c.text;
  // The same kind of text that fails for a byte enum is accepted here, because the underlying type
  // is signed.
  EXPECT_EQ(EnumTryParse<EQuestGroup>("-5"), static_cast<EQuestGroup>(-5));
}

// Guards the link between weapon numbers and item ids, so renumbering either enum shows up here.
// None is a valid input for the mastery lookup and gives the global item.
TEST(GameEnums, WeaponItemsFollowTheWeaponNumber) {
  EXPECT_EQ(MasteryItemOf(EWeaponType::Plum), ItemId::PLUM_MASTERY);
  EXPECT_EQ(MasteryItemOf(EWeaponType::Wood), ItemId::WOOD_MASTERY);
  EXPECT_EQ(MasteryItemOf(EWeaponType::None), ItemId::GLOBAL_MASTERY);
  EXPECT_EQ(PieceItemOf(EWeaponType::Plum), ItemId::PLUM_PIECE);
  EXPECT_EQ(PieceItemOf(EWeaponType::Wood), ItemId::WOOD_PIECE);
}

// Fixes the literal scene names; the in-game scene is "GameScene", which differs from its
// constant's name.
TEST(GameEnums, SceneNames) {
  EXPECT_EQ(Strings::Scene_Title, "TitleScene");
  EXPECT_EQ(Strings::Scene_Lobby, "LobbyScene");
  EXPECT_EQ(Strings::Scene_Ingame, "GameScene");
  EXPECT_EQ(Strings::Scene_Splash, "SplashScene");
}

}  // namespace
}  // namespace bc::data
