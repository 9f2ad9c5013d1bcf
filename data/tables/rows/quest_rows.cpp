/*
 * Works out a quest's goal for a level and writes it into the quest's title. GetTitle gives
 * FillTableText a callback to GetTableValue, which answers index 0 through QuestGoalAt and other
 * indexes with 0.
 */
#include "data/tables/rows/quest_rows.h"

#include <cmath>

#include "data/tables/table_loader.h"

namespace bc::data {

float QuestGoalAt(std::int32_t goal, float minus, float mult, std::int32_t level) {
  float sum = 0;
  for (std::int32_t i = 1; i <= level; ++i) {
    // With goal 10, minus 1, mult 2.5 and level 3 the terms 10, 12.5 and 15 round to 10, 12 and
    // 15, so the sum is 37. Rounding the total of 37.5 once would give 38.
    const float term = ((static_cast<float>(i) - minus) * mult) + static_cast<float>(goal);
    // Halfway terms go to the even neighbour (the default rounding mode).
    sum += std::nearbyint(term);
  }
  return sum;
}

float QuestTable::GetTableValue(std::int32_t level, std::int32_t index) const {
  if (index != 0) return 0.0f;
  // The goal fields of this object are not read, only those of the row found by Id, while GetTitle
  // still takes Title from this object. The level is not capped at QuestMaxLevel, so a caller that
  // wants the cap applies it first.
  const auto row = TableLoader::GetTable<QuestTable>(Id);
  if (!row) return 0.0f;
  return QuestGoalAt(row->QuestGoal, row->QuestMinusValue, row->QuestMultValue, level);
}

std::string QuestTable::GetTitle(std::int32_t level) const {
  return FillTableText(Title, [this, level](std::int32_t index) { return GetTableValue(level, index); });
}

}  // namespace bc::data
