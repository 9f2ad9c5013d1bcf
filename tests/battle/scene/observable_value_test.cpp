/*
 * Checks that an observable value calls its observers in the order they were added, once per
 * assignment.
 */
#include "battle/scene/observable_value.h"

#include <gtest/gtest.h>

#include <vector>

namespace bc::battle {
namespace {

TEST(ObservableValue, ObserversHearEveryAssignmentInOrder) {
  ObservableValue<int> value;
  std::vector<int> heard;
  value.Changed.Add([&](const int& v) { heard.push_back(v); });
  value.Changed.Add([&](const int& v) { heard.push_back(-v); });
  value.SetValue(3);
  // The same value again must still be announced.
  value.SetValue(3);
  EXPECT_EQ(value.Value(), 3);
  EXPECT_EQ(heard, (std::vector<int>{3, -3, 3, -3}));
}

}  // namespace
}  // namespace bc::battle
