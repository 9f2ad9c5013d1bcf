/*
 * Checks that the text form, equality and hash of an item trace value all take in its five fields,
 * and that a copy compares and hashes the same.
 */
#include "backend/core/log/item_trace.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace bc::backend {
namespace {

TEST(ItemTraceValue, TextFormEqualityAndHashCoverEveryField) {
  // 4000000000 is above the signed 32-bit maximum of 2147483647, so an After narrowed to that type
  // would show in the text.
  const ItemTraceValue value{"normal", 1, 2, -3, 4000000000};
  EXPECT_EQ(value.ToString(), "ItemTraceValue { Label = normal, Id = 1, Type = 2, Before = -3, After = 4000000000 }");
  EXPECT_EQ(ItemTraceValue{}.Label, "trace");

  struct Case {
    const char* field;
    ItemTraceValue changed;
  };
  // Each row differs from value in one field, so a failure names the field that equality or the
  // hash leaves out.
  for (const Case& c : {Case{"Label", {"trace", 1, 2, -3, 4000000000}}, Case{"Id", {"normal", 9, 2, -3, 4000000000}},
                        Case{"Type", {"normal", 1, 9, -3, 4000000000}}, Case{"Before", {"normal", 1, 2, 9, 4000000000}},
                        Case{"After", {"normal", 1, 2, -3, 9}}}) {
    EXPECT_NE(value, c.changed) << c.field;
    EXPECT_NE(std::hash<ItemTraceValue>{}(value), std::hash<ItemTraceValue>{}(c.changed)) << c.field;
  }
  const ItemTraceValue copy = value;
  EXPECT_EQ(copy, value);
  EXPECT_EQ(std::hash<ItemTraceValue>{}(copy), std::hash<ItemTraceValue>{}(value));
}

}  // namespace
}  // namespace bc::backend
