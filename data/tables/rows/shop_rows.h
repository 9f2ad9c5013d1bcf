/*
 * Declares the rows for shops, their products and reward boxes. They are plain data: flags,
 * limits, costs and probabilities are held as values, and the types apply none of them. A product
 * names its shop by the number in ShopId, not by a pointer.
 */
#pragma once

#include "data/tables/rows/row_support.h"

namespace bc::data {

struct ShopListTable : ITableData {
  std::string Title;
  std::string SubTitle;
  std::int32_t SortOrder = 0;
  bool IsReset = false;
  std::int32_t ResetPeriod = 0;
  std::int32_t ResetTime = 0;
  bool VisibleResetTime = false;
  // Separate from IsUse: both are false until loaded, and neither follows from the other here.
  bool Visible = false;
  bool IsUse = false;

  static void Describe(csv::MemberList<ShopListTable>& m);
};

struct ShopProductList : ITableData {
  std::string Title;
  std::string IconName;
  std::string PrefabName;
  std::int32_t NeedProductId = 0;
  std::int32_t ShopId = 0;
  bool NoticeRedDot = false;
  std::int32_t GroupId = 0;
  std::int32_t SortOrder = 0;
  std::int32_t Probability = 0;
  std::int32_t BuyType = 0;
  std::int32_t BuyLimitCount = 0;
  std::string AdPlacement;
  IntList CostItemId;
  // A vector of its own beside CostItemId, with no length check between them; compare the sizes
  // before pairing entries by index.
  IntList CostItemValue;
  IntList RewardItemId;
  IntList RewardItemValue;
  std::int32_t BonusRate = 0;
  std::string TagMessageId;
  IntList TagValue;
  IntList QuestType;
  IntList QuestTargetId;
  IntList QuestValue;
  bool IsUse = false;
  std::string GoogleProductId;
  std::string AppleProductId;
  std::int32_t ProductType = 0;
  float Dollar = 0;

  static void Describe(csv::MemberList<ShopProductList>& m);
};

struct RewardBoxTable : ITableData {
  std::string OpenPrefab;
  bool Sealed = false;
  std::int32_t KeyItemId = 0;
  IntList FixedItemId;
  IntList FixedItemCount;
  IntList RandomFixedItemId;
  IntList RandomFixedItemCount;
  // The fixed lists have no such third list. Nothing here makes the numbers add up to a set total.
  IntList RandomFixedItemProbability;
  IntList RandomGroupItemId;
  IntList RandomGroupItemCount;
  IntList RandomGroupItemProbability;

  static void Describe(csv::MemberList<RewardBoxTable>& m);
};

}  // namespace bc::data
