/*
 * Exercises the small core utilities one at a time: resettable statics, positional formatting,
 * events, JSON field reading and exception names. The event tests take the most care, because
 * handlers can be removed by id or by key and the order in which they run is part of the contract.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/event.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/statics.h"

namespace bc::core {
namespace {

int g_counter = 0;
// Constructing this object is what registers the reset. Nothing else refers to it, yet
// ResetAllStatics runs its function.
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
  // The first raise reaches both handlers and gives 1 and 10; after the removal only the second is
  // left and gives 20.
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
}

TEST(Event, AKeyNamesTheSameHandlerSoReAddingMovesIt) {
  Event<int> event;
  std::vector<std::string> seen;
  int owner = 0;
  const HandlerKey a{&owner, "a"};
  event.Add([&](int) { seen.push_back("a"); }, a);
  event.Add([&](int) { seen.push_back("b"); }, HandlerKey{&owner, "b"});
  event.Add([&](int) { seen.push_back("plain"); });
  event.Add([&](int) { seen.push_back("plain"); });  // no key: a subscription of its own
  // Adding under a key already in use drops the old handler and puts the new one last, so a, b,
  // plain, plain becomes b, plain, plain, a2.
  const HandlerId again = event.Add([&](int) { seen.push_back("a2"); }, a);
  event(0);
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "plain", "plain", "a2"}));
  // An empty key matches nothing, although two handlers were added without a key. Removing by key
  // below also makes the id of that subscription stale.
  EXPECT_FALSE(event.Remove(HandlerKey{}));
  EXPECT_TRUE(event.Remove(a));
  EXPECT_FALSE(event.Remove(again));
  EXPECT_EQ(event.Count(), 3u);
}

TEST(Event, AKeyNamedByATemporaryTextStillMatchesLater) {
  Event<> event;
  int owner = 0;
  // Names put together per subscriber, longer than any in-place string buffer.
  const auto key = [&owner](int n) { return HandlerKey{&owner, "subscriber-handler-number-" + std::to_string(n)}; };
  int runs = 0;
  // The key's string dies at the end of this statement, so a later match works only if the event
  // keeps the characters themselves.
  event.Add([&] { ++runs; }, key(1));
  event.Add([&] { ++runs; }, key(2));
  event.Add([&] { runs += 10; }, key(1));  // moves, never doubles
  event();
  // One from key 2 and ten from the replacement under key 1; had the old handler stayed, the sum
  // would be 12.
  EXPECT_EQ(runs, 11);
  EXPECT_TRUE(event.Remove(key(1)));
  EXPECT_FALSE(event.Remove(key(1)));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, RaiseEachHandsErrorsOnAndRunsTheRest) {
  Event<int> event;
  std::vector<int> seen;
  std::vector<std::string> errors;
  event.Add([](int) { throw std::runtime_error("first broke"); });
  event.Add([&](int v) { seen.push_back(v); });
  // An exception_ptr has to be rethrown before its message can be read. The value for the handlers
  // comes after the error callback.
  event.RaiseEach(
      [&](std::exception_ptr error) {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          errors.push_back(e.what());
        }
      },
      7);
  EXPECT_EQ(seen, std::vector<int>{7});
  EXPECT_EQ(errors, std::vector<std::string>{"first broke"});
}

TEST(Json, MissingKeysKeepDefaultsAndBadTextThrows) {
  Json j = ParseJson(R"({"a": 3, "z": null, "unknown": true})");
  // Starting values differ from anything in the text, so a missing "b" and a null "z" show up as 2
  // and 9 left untouched.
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
  // A standard exception outside the project's own types is reported under the general name
  // "Exception".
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
