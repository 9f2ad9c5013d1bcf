#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/event.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/statics.h"

namespace bc::core {
namespace {

int g_counter = 0;
StaticReset g_counter_reset{"test.counter", [] { g_counter = 0; }};

TEST(Statics, EachTestStartsFromReset) {
  EXPECT_EQ(g_counter, 0);
  g_counter = 5;
  ResetAllStatics();
  EXPECT_EQ(g_counter, 0);
}

TEST(Format, PositionalPlaceholdersAndErrors) {
  EXPECT_EQ(Format("{1}-{0}-{1}", "a", 2), "2-a-2");
  EXPECT_EQ(Format("{{literal}} {0}", 1), "{literal} 1");
  EXPECT_THROW(Format("{1}", "only one"), FormatException);
  EXPECT_THROW(Format("{0", 1), FormatException);
}

TEST(Event, HandlersRunInOrderAndRemoveByIdentity) {
  Event<int> event;
  std::vector<int> seen;
  auto first = event.Add([&](int v) { seen.push_back(v); });
  event.Add([&](int v) { seen.push_back(v * 10); });
  event(1);
  EXPECT_TRUE(event.Remove(first));
  EXPECT_FALSE(event.Remove(first));
  event(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
}

TEST(Json, MissingKeysKeepDefaultsAndBadTextThrows) {
  Json j = ParseJson(R"({"a": 3, "z": null, "unknown": true})");
  int a = 1, b = 2, z = 9;
  ReadField(j, "a", a);
  ReadField(j, "b", b);
  ReadField(j, "z", z);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(z, 9);
  EXPECT_THROW(ParseJson("{bad"), FormatException);
}

TEST(Errors, TypeNamesFollowTheDynamicType) {
  ArgumentOutOfRangeException e("x");
  const std::exception& base = e;
  EXPECT_EQ(ExceptionTypeName(base), "ArgumentOutOfRangeException");
  EXPECT_EQ(ExceptionTypeName(std::runtime_error("y")), "Exception");
}

TEST(Errors, ArgumentNullNamesTheMissingParameter) {
  try {
    throw ArgumentNullException::ForParameter("uri");
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Value cannot be null. (Parameter 'uri')");
    EXPECT_EQ(ExceptionTypeName(e), "ArgumentNullException");
  }
}

}  // namespace
}  // namespace bc::core
