/*
 * Checks the player's item records: how entries are created, updated and looked up, how much a
 * recharging item has earned, and how item keys compare. DBItem holds two lists, the items with
 * their counts and the charge records with their times, and consults the game tables for what a
 * new entry should contain. The fixture supplies those tables and a fixed clock, which lets times
 * be compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/rows/item_rows.h"
#include "game_services/records/db_item.h"
#include "game_services/records/item_data_key.h"
#include "testsupport/recording_log_writer.h"
#include "tests/game_services/records_fixture.h"

namespace bc::game_services::test {
namespace {

using core::TimeSpan;
using shell::GameErrorCode;

class ItemRecordsTest : public RecordsTest {};

TEST_F(ItemRecordsTest, NewPlayerGetsCurrenciesFullEnergyAndEveryChargeRecord) {
  testsupport::RecordingRootLogger log;
  DBItem item;
  item.OnCreate();
  ASSERT_EQ(item.infos->size(), 3u);
  EXPECT_EQ(item.GetItemInfo(1)->Count, 0);
  EXPECT_EQ(item.GetItemInfo(2)->Count, 0);
  EXPECT_EQ(item.GetItemInfo(3)->Count, 30);  // the sample's "max_stamina"
  ASSERT_EQ(item.resourcesInfos->size(), 1u);
  EXPECT_EQ(item.GetItemResourcesInfo(3)->ChargeTime, Now());  // the client's clock ...
  EXPECT_EQ(DBItemResourcesInfo().ChargeTime, core::DeviceClock::UtcNow());  // ... a bare record the device's

  // A later load adds only what the tables gained; an unknown item is logged and left out.
  item.resourcesInfos->clear();
  item.OnLoad();
  item.OnLoad();
  // The first OnLoad restores the record that was cleared, and the second must find it present and
  // add nothing.
  EXPECT_EQ(item.resourcesInfos->size(), 1u);
  item.AddItemInfo(999, 5, nullptr);
  EXPECT_EQ(item.GetItemInfo(999), nullptr);
  // The whole log is compared, so the creation and the two loads above must have written nothing.
  EXPECT_EQ(log.Messages(), std::vector<std::string>{"ItemId=999 is not in ItemTable.csv."});
}

TEST_F(ItemRecordsTest, SetOrAddChangesOnlyTheCountOrAppendsTheObjectItself) {
  DBItem item;
  auto box = std::make_shared<ItemBox>();
  item.AddItemInfo(2000, 4, box);  // a weapon piece: level 1, type 2 in the sample
  const auto held = item.GetItemInfo(2000);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->parentBox, box);

  // The update differs from the held entry in level, type, time and box as well as count, so each
  // member wrongly taken over would show.
  auto update = std::make_shared<DBItemInfo>(2000, 9);
  update->Level = 7;
  update->ItemType = 0;
  update->RemainTime = Now() + TimeSpan::FromDays(3);
  item.SetOrAddItemInfo(update);
  // The held object itself is changed, so pointers taken earlier see the new count.
  EXPECT_EQ(item.GetItemInfo(2000), held);
  EXPECT_EQ(held->Count, 9);
  EXPECT_EQ(held->Level, 1);
  EXPECT_EQ(held->ItemType, 2);
  EXPECT_EQ(held->RemainTime, Now());
  EXPECT_EQ(held->parentBox, box);

  auto added = std::make_shared<DBItemInfo>(3000, 2);
  item.SetOrAddItemInfo(added);
  // Without an existing entry the passed object is stored as it is, not copied; the caller and the
  // list share it from then on.
  EXPECT_EQ(item.GetItemInfo(3000), added);

  // A reply that lacks its changed entry hands none over; the list keeps no hole.
  item.SetOrAddItemInfo(nullptr);
  item.SetOrAddItemResourcesInfo(nullptr);
  EXPECT_EQ(item.infos->size(), 2u);
  EXPECT_EQ(item.GetItemInfo(4), nullptr);

  // Clone copies every member and shares the box.
  const auto copy = held->Clone();
  // The clone is a separate object, but its box pointer leads to the same box.
  EXPECT_NE(copy, held);
  EXPECT_EQ(copy->parentBox, box);
  EXPECT_EQ(copy->Count, 9);
}

TEST_F(ItemRecordsTest, LookupsOnAbsentListsAndEnoughItem) {
  DBItem item;
  item.SetOrAddItemInfo(std::make_shared<DBItemInfo>(1, 30));
  struct Case {
    std::int32_t id;
    std::int64_t value;
    bool enough;
  };
  // Item 4 has no entry, and that alone makes the answer false, even for a need of 0 or -1. Item 1
  // holds 30, so 30 is enough and 31 is not.
  for (const Case& c : std::vector<Case>{{1, 30, true}, {1, 31, false}, {1, 0, true}, {4, 0, false}, {4, -1, false}}) {
    EXPECT_EQ(item.IsEnoughItem(c.id, c.value), c.enough) << c.id << " " << c.value;
  }
  // The lists themselves can be null, which is a different state from empty. Lookups then answer
  // null, false or 0.
  item.infos.reset();
  item.resourcesInfos.reset();
  EXPECT_EQ(item.GetItemInfo(1), nullptr);
  EXPECT_EQ(item.GetItemResourcesInfo(3), nullptr);
  EXPECT_FALSE(item.HasItem(1));
  EXPECT_EQ(item.TotalMastery(), 0);
  // Adding to a null list creates it first.
  item.SetOrAddItemInfo(std::make_shared<DBItemInfo>(1, 2));
  EXPECT_TRUE(item.HasItem(1));
}

TEST_F(ItemRecordsTest, MasteryTotalsAndStatListsAreOrderedAndCut) {
  DBItem item;
  // Sets the type on the entry directly, so these ids need no matching table rows.
  const auto entry = [&item](std::int32_t id, std::int32_t type, std::int64_t count) {
    auto info = std::make_shared<DBItemInfo>(id, count);
    info->ItemType = type;
    item.SetOrAddItemInfo(info);
  };
  entry(5002, 5, (std::int64_t{1} << 31) + 5);
  entry(1001, 1, std::int64_t{1} << 32);
  entry(5000, 5, 40);
  entry(1002, 1, 3);
  entry(1, 0, 1000);
  // Sums the counts of the type 1 entries, 2^32 and 3. The total needs 64 bits: cut to 32 it would
  // be 3.
  EXPECT_EQ(item.TotalMastery(), (std::int64_t{1} << 32) + 3);
  // Holds the ids of the type 5 entries. They are not sorted upwards: 5002 was put in first and
  // comes first. The value list below runs parallel to this one.
  EXPECT_EQ(item.GetMasteryStatKeyList(), (std::vector<std::int32_t>{5002, 5000}));
  // 2^31 + 5 keeps its low 32 bits, which read as a negative int32.
  EXPECT_EQ(item.GetMasteryStatValueList(), (std::vector<std::int32_t>{INT32_MIN + 5, 40}));
}

struct ChargeCase {
  const char* name;
  std::int32_t itemId;
  std::optional<std::int64_t> count;  // none: the player has no entry
  std::int32_t chargeMax;
  std::int32_t chargeValue;
  std::int32_t stepSeconds;
  std::int64_t dueSince;  // seconds from ChargeTime to now; negative: not due yet
  GameErrorCode code;
  std::int32_t amount;
  // Number of step lengths by which ChargeTime advances. It is separate from the amount, since the
  // cap can cut the last step short.
  std::int32_t stepsMoved;
};

TEST_F(ItemRecordsTest, CheckChargeAmountCountsDueStepsUpToTheCap) {
  // Steps fall due at ChargeTime and after every further step length, with a step due exactly now
  // included. With 5500 seconds passed and steps of 600, ten are due, from 0 to 5400; a cap of 3
  // stops after three. A count of 8 with a cap of 10 takes 2 of the 5 offered and still uses up
  // one step. A cap of 0 means no cap, but then a single step is granted although five are due.
  const std::vector<ChargeCase> cases{
      {"capped in the first step", 3, 8, 10, 5, 600, 100, GameErrorCode::Success, 2, 1},
      {"ten due, cap three", 3, 0, 3, 1, 600, 9 * 600 + 100, GameErrorCode::Success, 3, 3},
      {"no cap grants one step", 3, 0, 0, 4, 600, 4 * 600 + 100, GameErrorCode::Success, 4, 1},
      {"due exactly now", 3, 0, 5, 1, 600, 0, GameErrorCode::Success, 1, 1},
      {"stops once past now", 3, 0, 10, 1, 600, 600 + 1, GameErrorCode::Success, 2, 2},
      {"not due yet", 3, 0, 10, 1, 600, -1, GameErrorCode::InValidRequest, 0, 0},
      {"already at the cap", 3, 10, 10, 1, 600, 6000, GameErrorCode::InValidRequest, 0, 0},
      {"no charge row", 1, 0, 10, 1, 600, 6000, GameErrorCode::InvalidTable, 0, 0},
      {"no entry", 3, std::nullopt, 10, 1, 600, 6000, GameErrorCode::NotFoundDB, 0, 0},
      {"no item row", 77, 0, 10, 1, 600, 6000, GameErrorCode::InvalidTable, 0, 0},
      {"a step that never advances", 3, 0, 10, 1, 0, 6000, GameErrorCode::InvalidTable, 0, 0},
      // Missing rows are reported before a charge that is not yet due.
      {"no charge row, not due", 1, 0, 10, 1, 600, -1, GameErrorCode::InvalidTable, 0, 0},
  };
  for (const ChargeCase& c : cases) {
    SCOPED_TRACE(c.name);
    data::ItemResourcesTable row;
    // For item 1 the row is filed under id 3, which leaves item 1 without a charge row. Item 77
    // does get one, so its InvalidTable comes from the item table instead.
    row.Id = c.itemId == 1 ? 3 : c.itemId;
    row.ChargeTime = c.stepSeconds;
    row.ChargeValue = c.chargeValue;
    row.ChargeMax = c.chargeMax;
    UseRows(&data::GameDataCenter::ItemResourcesTable, {row});

    DBItem item;
    if (c.count) item.SetOrAddItemInfo(std::make_shared<DBItemInfo>(c.itemId, *c.count));
    // A negative dueSince puts the start after now: -1 makes the charge due one second from now.
    const core::DateTime start = Now() - TimeSpan::FromSeconds(c.dueSince);
    DBItemResourcesInfo info(c.itemId, start);
    // Starts at a value that no case expects, so a refused charge must still write 0 to it.
    std::int32_t amount = -1;
    EXPECT_EQ(item.CheckChargeAmount(info, amount), c.code);
    EXPECT_EQ(amount, c.amount);
    // The time moves by whole steps and is not set to now. After 601 seconds two steps are granted
    // and the time moves by 1200, which leaves it 599 seconds ahead. Refused charges move it by
    // nothing.
    EXPECT_EQ(info.ChargeTime, start + TimeSpan::FromSeconds(std::int64_t{c.stepSeconds} * c.stepsMoved));
    if (c.count) {
      EXPECT_EQ(item.GetItemInfo(c.itemId)->Count, *c.count);  // the caller adds the amount
    }
  }
}

TEST_F(ItemRecordsTest, ItemDataKeysUnderBothComparers) {
  // Builds a key by way of a real item entry, with the box and the conversion attached where
  // given.
  const auto info = [](std::int32_t id, std::optional<std::pair<int, int>> box, std::optional<int> original) {
    DBItemInfo made(id, 1);
    if (box) made.parentBox = std::make_shared<ItemBox>(ItemBox{box->first, box->second});
    if (original) made.itemConvert = std::make_shared<ItemConvert>(ItemConvert{*original});
    return ItemDataKey(made);
  };
  const ItemDataKey plain = info(5, std::nullopt, std::nullopt);
  EXPECT_EQ(plain.itemId, 5);
  // An absent conversion or box is written as -1, so such keys can be compared like the others.
  EXPECT_EQ(plain.convertOriginalItemId, -1);
  EXPECT_EQ(plain.parentBoxId, -1);
  EXPECT_EQ(plain.boxOrderId, -1);
  EXPECT_FALSE(plain.ignoreBoxId);

  struct Case {
    const char* name;
    ItemDataKey x, y;
    bool strictEqual, ignoringBoxEqual;
  };
  const std::vector<Case> cases{
      {"same plain item", plain, info(5, std::nullopt, std::nullopt), true, true},
      {"same item, other boxes", info(5, {{1, 0}}, std::nullopt), info(5, {{2, 1}}, std::nullopt), false, true},
      {"same item, same box", info(5, {{2, 1}}, std::nullopt), info(5, {{2, 1}}, std::nullopt), true, true},
      {"boxed and unboxed", info(5, {{2, 1}}, std::nullopt), plain, false, true},
      {"converted and not", info(5, std::nullopt, 9), plain, false, false},
      {"other item", info(6, std::nullopt, std::nullopt), plain, false, false},
  };
  // One type serves as key, equality and hasher. The flag given here decides whether the box takes
  // part in the comparison; a conversion counts either way.
  const ItemDataKey strict(false);
  const ItemDataKey ignoring(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(strict.Equals(c.x, c.y), c.strictEqual);
    EXPECT_EQ(ignoring.Equals(c.x, c.y), c.ignoringBoxEqual);
    // Equal keys must hash alike under the same comparer, or a map would miss them. Unequal keys
    // are not checked, because they may collide.
    if (c.strictEqual) {
      EXPECT_EQ(strict.GetHashCode(c.x), strict.GetHashCode(c.y));
    }
    if (c.ignoringBoxEqual) {
      EXPECT_EQ(ignoring.GetHashCode(c.x), ignoring.GetHashCode(c.y));
    }
  }

  // As the hasher and equality of a map: without the box, boxes of one item share an entry.
  std::unordered_map<ItemDataKey, int, ItemDataKey, ItemDataKey> byItem(8, ignoring, ignoring);
  // The comparers carry their flag as state, so they must be passed in; the 8 is the initial
  // bucket count.
  std::unordered_map<ItemDataKey, int, ItemDataKey, ItemDataKey> byBox(8, strict, strict);
  for (const ItemDataKey& key : {info(5, {{1, 0}}, std::nullopt), info(5, {{2, 1}}, std::nullopt), plain}) {
    ++byItem[key];
    ++byBox[key];
  }
  // The three keys share item 5 and differ in their box: two different boxes and none. Ignoring
  // the box they fall into one entry, otherwise into three.
  EXPECT_EQ(byItem.size(), 1u);
  EXPECT_EQ(byBox.size(), 3u);
}

}  // namespace
}  // namespace bc::game_services::test
