#pragma once

#include "data/tables/rows/row_support.h"

namespace bc::data {

struct ItemTable : ITableData {
  std::int32_t Type = 0;
  std::string Title;
  std::string Desc;
  bool CanBuy = false;
  std::int32_t Level = 0;
  std::string IconName;
  bool IsAdvance = false;
  std::int32_t MaxCount = 0;
  float BaseValue = 0;

  // Mastery items (type 1) are drawn from the out-of-game atlas, all others from the interface atlas.
  engine::SpriteHandle GetSprite() const;
  // The localised title; for a mastery-stat item (type 5) formatted with the target value
  // (a title that cannot be formatted is logged and given back unformatted).
  std::string GetTitle(float target_value) const;

  static void Describe(csv::MemberList<ItemTable>& m);
};

// A rechargeable item; Id is the item's ItemTable Id.
struct ItemResourcesTable : ITableData {
  std::int32_t ChargeTime = 0;
  std::int32_t ChargeValue = 0;
  std::int32_t ChargeMax = 0;

  static void Describe(csv::MemberList<ItemResourcesTable>& m);
};

// The setting keys of CommonTable, shared with the game server.
namespace CommonId {
inline constexpr std::string_view DEFAULT_OFFSET_TIME_MINUTES = "default_offset_time";
inline constexpr std::string_view MAX_STAMINA = "max_stamina";
inline constexpr std::string_view GET_STAMINA_TIME = "get_stamina_time";
inline constexpr std::string_view GET_STAMINA_COUNT = "get_stamina_Count";
inline constexpr std::string_view LOGIN_CONFIG = "login_config";
inline constexpr std::string_view CHANGE_NAME_LENGTH = "change_name_length";
}  // namespace CommonId

// Named settings, looked up by StringId.
struct CommonTable : ITableData {
  std::int32_t Value = 0;
  std::string StringValue;
  IntList ArrayValue;
  TextList StringArrayValue;

  static void Describe(csv::MemberList<CommonTable>& m);
};

}  // namespace bc::data
