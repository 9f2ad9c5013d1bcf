// Column lists of the rows: binding is by header name, so this order is
// the declaration order only.
#include "data/csv/member_column.h"
#include "data/tables/rows/shop_rows.h"

namespace bc::data {

// IsReset, ResetPeriod and ResetTime have the same headers as in QuestGroupTable, but each list is
// bound to its own row type, so changing a shop column here leaves the quest groups alone.
// VisibleResetTime is a flag, not a time, despite standing next to one.
void ShopListTable::Describe(csv::MemberList<ShopListTable>& m) {
  DescribeTableData(m);
  m
      .Add("Title", &ShopListTable::Title)
      .Add("SubTitle", &ShopListTable::SubTitle)
      .Add("SortOrder", &ShopListTable::SortOrder)
      .Add("IsReset", &ShopListTable::IsReset)
      .Add("ResetPeriod", &ShopListTable::ResetPeriod)
      .Add("ResetTime", &ShopListTable::ResetTime)
      .Add("VisibleResetTime", &ShopListTable::VisibleResetTime)
      .Add("Visible", &ShopListTable::Visible)
      .Add("IsUse", &ShopListTable::IsUse);
}

// Many of these columns are integer lists, so exchanging two strings such as "CostItemId" and
// "RewardItemId" still compiles and puts one column's numbers into the other's member. Keep each
// string beside the member of the same name. QuestType is a list here but a single number in
// QuestTable, so code written for one does not fit the other. The two store product ids are bound
// as separate texts, and either may be empty.
void ShopProductList::Describe(csv::MemberList<ShopProductList>& m) {
  DescribeTableData(m);
  m
      .Add("Title", &ShopProductList::Title)
      .Add("IconName", &ShopProductList::IconName)
      .Add("PrefabName", &ShopProductList::PrefabName)
      .Add("NeedProductId", &ShopProductList::NeedProductId)
      .Add("ShopId", &ShopProductList::ShopId)
      .Add("NoticeRedDot", &ShopProductList::NoticeRedDot)
      .Add("GroupId", &ShopProductList::GroupId)
      .Add("SortOrder", &ShopProductList::SortOrder)
      .Add("Probability", &ShopProductList::Probability)
      .Add("BuyType", &ShopProductList::BuyType)
      .Add("BuyLimitCount", &ShopProductList::BuyLimitCount)
      .Add("AdPlacement", &ShopProductList::AdPlacement)
      .Add("CostItemId", &ShopProductList::CostItemId)
      .Add("CostItemValue", &ShopProductList::CostItemValue)
      .Add("RewardItemId", &ShopProductList::RewardItemId)
      .Add("RewardItemValue", &ShopProductList::RewardItemValue)
      .Add("BonusRate", &ShopProductList::BonusRate)
      .Add("TagMessageId", &ShopProductList::TagMessageId)
      .Add("TagValue", &ShopProductList::TagValue)
      .Add("QuestType", &ShopProductList::QuestType)
      .Add("QuestTargetId", &ShopProductList::QuestTargetId)
      .Add("QuestValue", &ShopProductList::QuestValue)
      .Add("IsUse", &ShopProductList::IsUse)
      .Add("GoogleProductId", &ShopProductList::GoogleProductId)
      .Add("AppleProductId", &ShopProductList::AppleProductId)
      .Add("ProductType", &ShopProductList::ProductType)
      .Add("Dollar", &ShopProductList::Dollar);
}

// Eight of the members are integer lists, each bound to a column of its own. RandomFixedItemCount
// and RandomGroupItemCount differ by one word and share a type, so a string set against the wrong
// one gives no compile error. A list that is not written stays empty even when its neighbours hold
// entries, so the lists of one group can differ in length.
void RewardBoxTable::Describe(csv::MemberList<RewardBoxTable>& m) {
  DescribeTableData(m);
  m
      .Add("OpenPrefab", &RewardBoxTable::OpenPrefab)
      .Add("Sealed", &RewardBoxTable::Sealed)
      .Add("KeyItemId", &RewardBoxTable::KeyItemId)
      .Add("FixedItemId", &RewardBoxTable::FixedItemId)
      .Add("FixedItemCount", &RewardBoxTable::FixedItemCount)
      .Add("RandomFixedItemId", &RewardBoxTable::RandomFixedItemId)
      .Add("RandomFixedItemCount", &RewardBoxTable::RandomFixedItemCount)
      .Add("RandomFixedItemProbability", &RewardBoxTable::RandomFixedItemProbability)
      .Add("RandomGroupItemId", &RewardBoxTable::RandomGroupItemId)
      .Add("RandomGroupItemCount", &RewardBoxTable::RandomGroupItemCount)
      .Add("RandomGroupItemProbability", &RewardBoxTable::RandomGroupItemProbability);
}

}  // namespace bc::data
