/*
 * Checks how the weapon, reward, tutorial, user and shop records look up, add and replace their
 * entries. The records differ in what they do with an id they already hold: some keep the old
 * entry, some replace it and move it last, some copy values into it. Many checks therefore compare
 * pointers rather than values, to show whether the record holds the caller's object. Each test
 * starts from RecordsTest, which installs the sample tables and a held clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "game_services/records/db_reward.h"
#include "game_services/records/db_shop.h"
#include "game_services/records/db_weapon.h"
#include "shell/Common/db_tutorial.h"
#include "shell/Common/db_user.h"
#include "tests/game_services/records_fixture.h"

namespace bc::game_services::test {
namespace {

using shell::DBTutorial;
using shell::DBTutorialInfo;

class OtherRecordsTest : public RecordsTest {};

// Keeps list order, which the tests use to see where a replaced entry ends up. The list must
// exist, as it is dereferenced unchecked.
std::vector<std::int32_t> Ids(const RecordList<DBWeaponInfo>& infos) {
  std::vector<std::int32_t> ids;
  for (const auto& info : *infos) ids.push_back(info->Id);
  return ids;
}

TEST_F(OtherRecordsTest, WeaponsAddOnceAndAReplacedWeaponMovesLast) {
  DBWeapon weapon;
  weapon.OnCreate();
  ASSERT_EQ(Ids(weapon.infos), std::vector<std::int32_t>{8});
  EXPECT_EQ(weapon.GetWeaponInfo(8)->Level, 1);
  EXPECT_NE(weapon.AddWeaponInfo(3), nullptr);
  // Id 8 is already held since OnCreate, so nothing is added and null comes back.
  EXPECT_EQ(weapon.AddWeaponInfo(8), nullptr);

  // An id that is not held gives a level 1 entry that stays outside the list: the ids are still 8
  // and 3 afterwards.
  const auto unowned = weapon.GetOrNewWeaponInfo(5);
  EXPECT_EQ(unowned->Level, 1);
  EXPECT_EQ(Ids(weapon.infos), (std::vector<std::int32_t>{8, 3}));
  EXPECT_EQ(weapon.GetOrNewWeaponInfo(3), weapon.GetWeaponInfo(3));

  auto levelled = std::make_shared<DBWeaponInfo>(8);
  levelled->Level = 4;
  weapon.SetWeaponInfo(levelled);
  // The old entry for 8 is gone and the new one stands at the end, so 8, 3 becomes 3, 8.
  EXPECT_EQ(Ids(weapon.infos), (std::vector<std::int32_t>{3, 8}));
  EXPECT_EQ(weapon.GetWeaponInfo(8), levelled);
  weapon.SetWeaponInfo(nullptr);
  EXPECT_EQ(weapon.infos->size(), 2u);
}

TEST_F(OtherRecordsTest, RewardStepsKeepTheFirstEntry) {
  DBMasteryReward mastery;
  const auto first = mastery.GetOrAddInfo(4);
  EXPECT_FALSE(first->IsRewarded);
  EXPECT_EQ(mastery.GetOrAddInfo(4), first);
  first->IsRewarded = true;
  // Id 4 is held, so this entry with IsRewarded false is dropped. Overwriting would turn a reward
  // already taken back into an open one.
  mastery.SetOrAddInfo(std::make_shared<DBMasteryRewardInfo>(4, false));
  EXPECT_TRUE(mastery.GetInfo(4)->IsRewarded);
  auto given = std::make_shared<DBMasteryRewardInfo>(5, true);
  mastery.SetOrAddInfo(given);
  // For an id not yet held, the caller's own object is stored, not a copy.
  EXPECT_EQ(mastery.GetInfo(5), given);

  DBWaveClearReward waves;
  // With no list at all, a lookup gives null, and GetOrAddInfo still delivers an entry.
  waves.infos.reset();
  EXPECT_EQ(waves.GetInfo(1), nullptr);
  EXPECT_EQ(waves.GetOrAddInfo(1)->Id, 1);
}

TEST_F(OtherRecordsTest, TutorialsStoreTheCallersObjectOnlyWhenReplacing) {
  DBTutorial tutorial;
  tutorial.OnCreate();
  // The sample's tutorial rows use types 1, 2 and 3 in that order of first appearance.
  ASSERT_EQ(tutorial.infos->size(), 3u);
  EXPECT_EQ(tutorial.infos->at(0)->TypeId, 1);
  EXPECT_EQ(tutorial.infos->at(2)->TypeId, 3);

  auto replacing = std::make_shared<DBTutorialInfo>(1, true);
  tutorial.SetOrAddTutorialInfo(replacing);
  EXPECT_EQ(tutorial.infos->back(), replacing);
  replacing->IsClear = false;
  EXPECT_FALSE(tutorial.GetTutorialInfo(1)->IsClear);  // the record holds the caller's object

  // Emptied so that id 2 is not held and the next call takes the adding path instead of the
  // replacing one.
  tutorial.infos->clear();
  auto fresh = std::make_shared<DBTutorialInfo>(2, true);
  tutorial.SetOrAddTutorialInfo(fresh);
  const auto held = tutorial.GetTutorialInfo(2);
  EXPECT_NE(held, fresh);
  fresh->IsClear = false;
  EXPECT_TRUE(held->IsClear);  // a copy

  tutorial.SetOrAddTutorialInfo(nullptr);
  EXPECT_EQ(tutorial.infos->size(), 1u);
  // The entry added by whichever call runs first is found by the other, so both give the same
  // pointer.
  EXPECT_EQ(tutorial.GetOrAddTutorialInfo(3), tutorial.GetOrAddTutorialInfo(3));
}

TEST_F(OtherRecordsTest, NewUserIsNamedSwordWithSevenDigits) {
  const std::regex name("^Sword[0-9]{7}$");
  // One name says little about the width of the number, so many users are made and each must show
  // exactly seven digits.
  for (int i = 0; i < 200; ++i) {
    shell::DBUser user;
    user.OnCreate();
    ASSERT_TRUE(user.Nickname.has_value());
    ASSERT_TRUE(std::regex_match(*user.Nickname, name)) << *user.Nickname;
    // The fixture sets the device clock a day ahead of the held clock, so a record that read the
    // device clock would fail here.
    EXPECT_EQ(user.CreatedAt, Now());
    EXPECT_EQ(user.MaxModeId, 1);
    EXPECT_EQ(user.MaxClearModeId, 0);
  }
  // Without OnCreate, only the member defaults are seen.
  shell::DBUser unset;
  EXPECT_EQ(unset.LastedLoginAt, core::DateTime::UnixEpoch());
  EXPECT_FALSE(unset.Nickname.has_value());
}

std::shared_ptr<DBProductInfo> Product(std::int32_t id, std::int32_t count, bool soldOut = false) {
  auto product = std::make_shared<DBProductInfo>();
  product->ProductId = id;
  product->BuyCount = count;
  product->IsSoldOut = soldOut;
  return product;
}

TEST_F(OtherRecordsTest, ShopEntriesProductsAndCounters) {
  DBShop shop;
  EXPECT_EQ(shop.GetProductInfo(1), nullptr);
  EXPECT_EQ(shop.GetResetData(1, data::ShopResetType::Ad), nullptr);
  EXPECT_EQ(shop.GetTotalBuyCount(1), 0);

  const auto gold = shop.GetOrShopData(1);
  EXPECT_EQ(shop.GetOrShopData(1), gold);
  EXPECT_EQ(gold->ResetTime, Now());
  const auto dia = shop.GetOrShopData(2);
  // The same product id goes into both shops, to show which one a lookup or change reaches.
  gold->Products->push_back(Product(7, 1));
  dia->Products->push_back(Product(7, 2));
  EXPECT_EQ(shop.GetProductInfo(7), gold->Products->front());  // the earlier shop's

  // An empty list and a missing one are both accepted and change nothing.
  shop.ChangeProductInfo(shell::EmptyRecordList<DBProductInfo>());
  shop.ChangeProductInfo(RecordList<DBProductInfo>());
  RecordList<DBProductInfo> changes = shell::EmptyRecordList<DBProductInfo>();
  *changes = {nullptr, Product(7, 5, true), Product(99, 1)};
  // The null entry is skipped, product 7 changes only in the first shop that has it (1 becomes 5,
  // the other stays 2), and the unknown product 99 is not added.
  shop.ChangeProductInfo(changes);
  EXPECT_EQ(gold->Products->front()->BuyCount, 5);
  EXPECT_TRUE(gold->Products->front()->IsSoldOut);
  EXPECT_EQ(dia->Products->front()->BuyCount, 2);
  EXPECT_EQ(shop.GetProductInfo(99), nullptr);

  // Replacing a shop moves it last, so the other shop's product is found first.
  shop.SetShopInfo(std::make_shared<DBShopInfo>(*gold));
  EXPECT_EQ(shop.GetProductInfo(7), dia->Products->front());

  auto adResets = std::make_shared<DBShopResetInfo>(DBShopResetInfo{1, data::ShopResetType::Ad, 1});
  shop.SetShopResetInfo(adResets);
  shop.SetShopResetInfo(std::make_shared<DBShopResetInfo>(DBShopResetInfo{1, data::ShopResetType::Gold, 4}));
  shop.SetShopResetInfo(std::make_shared<DBShopResetInfo>(DBShopResetInfo{1, data::ShopResetType::Ad, 3}));
  // Entries are told apart by the first two fields together. The second Ad entry only passes its
  // count of 3 to the object already held, and the Gold entry with the same id stays separate.
  EXPECT_EQ(shop.GetResetData(1, data::ShopResetType::Ad), adResets);
  EXPECT_EQ(adResets->ResetCount, 3);
  EXPECT_EQ(shop.GetResetData(1, data::ShopResetType::Gold)->ResetCount, 4);

  shop.AddTotalBuyCount(7);
  shop.AddTotalBuyCount(7);
  EXPECT_EQ(shop.GetTotalBuyCount(7), 2);
  // Both calls counted on one history entry; a second entry for product 7 would make the size 2.
  EXPECT_EQ(shop.ListTotalBuyHistory->size(), 1u);
}

}  // namespace
}  // namespace bc::game_services::test
