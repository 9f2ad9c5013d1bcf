// Column lists of the rows: binding is by header name, so this order is
// the declaration order only.
#include "data/csv/member_column.h"
#include "data/tables/rows/item_rows.h"

namespace bc::data {

// Type steers both GetSprite and GetTitle. A row whose Type stays at 0 gets its sprite from the
// interface atlas and its title unformatted.
void ItemTable::Describe(csv::MemberList<ItemTable>& m) {
  DescribeTableData(m);
  m
      .Add("Type", &ItemTable::Type)
      .Add("Title", &ItemTable::Title)
      .Add("Desc", &ItemTable::Desc)
      .Add("CanBuy", &ItemTable::CanBuy)
      .Add("Level", &ItemTable::Level)
      .Add("IconName", &ItemTable::IconName)
      .Add("IsAdvance", &ItemTable::IsAdvance)
      .Add("MaxCount", &ItemTable::MaxCount)
      .Add("BaseValue", &ItemTable::BaseValue);
}

// The three numbers are 0 until written, so code that divides by ChargeTime has to allow for 0.
void ItemResourcesTable::Describe(csv::MemberList<ItemResourcesTable>& m) {
  DescribeTableData(m);
  m
      .Add("ChargeTime", &ItemResourcesTable::ChargeTime)
      .Add("ChargeValue", &ItemResourcesTable::ChargeValue)
      .Add("ChargeMax", &ItemResourcesTable::ChargeMax);
}

// One row offers four value members of different types, and none of them marks which one a setting
// uses. The reader has to know it from the key: an unwritten Value reads 0, just like a real 0.
void CommonTable::Describe(csv::MemberList<CommonTable>& m) {
  DescribeTableData(m);
  m
      .Add("Value", &CommonTable::Value)
      .Add("StringValue", &CommonTable::StringValue)
      .Add("ArrayValue", &CommonTable::ArrayValue)
      .Add("StringArrayValue", &CommonTable::StringArrayValue);
}

}  // namespace bc::data
