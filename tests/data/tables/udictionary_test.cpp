/*
 * Exercises a dictionary that stores parallel key and value lists and builds a lookup from them on
 * first use. The lists may hold a key twice while the lookup keeps its first value, so results
 * depend on whether the lookup already exists. Several tests therefore call Dictionary() first to
 * force it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/tables/record_enums.h"
#include "data/tables/udictionary.h"
#include "platform/core/errors.h"

namespace bc::data {
namespace {

using Dict = UDictionary<std::string, int>;
using Pairs = std::vector<std::pair<std::string, int>>;

// "a" stands at positions 0 and 2, with the values 1 and 3.
Dict WithDuplicate() { return Dict({"a", "b", "a"}, {1, 2, 3}); }

Pairs Enumerate(const Dict& d) { return Pairs(d.begin(), d.end()); }

TEST(UDictionary, FirstDuplicateWinsAndCountKeepsTheLists) {
  const Dict d = WithDuplicate();
  EXPECT_FALSE(d.Cached());
  // Count reads the lists and so includes the duplicate. The index access after it builds the
  // lookup, even on a const object.
  EXPECT_EQ(d.Count(), 3u);
  EXPECT_EQ(d["a"], 1);
  EXPECT_TRUE(d.Cached());
  EXPECT_EQ(Enumerate(d), (Pairs{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(d.Dictionary().size(), 2u);
  EXPECT_TRUE(d.Contains({"b", 99}));  // the value is not compared
  int out = 0;
  EXPECT_FALSE(d.TryGetValue("z", out));
  EXPECT_THROW((void)d["z"], core::KeyNotFoundException);
}

TEST(UDictionary, RemoveTakesTheFirstPositionAndTheLookupEntry) {
  for (const bool built_first : {false, true}) {
    Dict d = WithDuplicate();
    if (built_first) (void)d.Dictionary();
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(d.Values(), (std::vector<int>{2, 3}));
    // A lookup that existed loses "a" although the lists still hold the second
    // "a"; one built afterwards finds it.
    EXPECT_EQ(d.ContainsKey("a"), !built_first);
    EXPECT_FALSE(d.Remove("z"));
  }
}

TEST(UDictionary, SetReplacesTheFirstPositionOrAppends) {
  Dict d = WithDuplicate();
  (void)d.Dictionary();
  // Position 0 changes from 1 to 10, while the second "a" keeps its 3.
  d.Set("a", 10);
  d.Set("c", 4);
  EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "b", "a", "c"}));
  EXPECT_EQ(d.Values(), (std::vector<int>{10, 2, 3, 4}));
  EXPECT_EQ(Enumerate(d), (Pairs{{"a", 10}, {"b", 2}, {"c", 4}}));
}

TEST(UDictionary, AddOfAKnownKeyFailsAfterTheListsTookIt) {
  Dict d = WithDuplicate();
  d.Add("a", 7);  // no lookup yet: accepted, unreachable later
  EXPECT_EQ(d["a"], 1);
  // The pair is appended before the lookup rejects the key, so the lists grow from 3 to 5 over the
  // two calls, and "b" still reads 2.
  EXPECT_THROW(d.Add("b", 8), core::ArgumentException);
  EXPECT_EQ(d.Count(), 5u);
  EXPECT_EQ(d["b"], 2);
}

TEST(UDictionary, ClearEmptiesListsAndLookup) {
  Dict d = WithDuplicate();
  (void)d.Dictionary();
  d.Clear();
  EXPECT_EQ(d.Count(), 0u);
  // The lookup is emptied, not dropped, so the next Add must enter it as well as the lists.
  EXPECT_TRUE(d.Cached());
  EXPECT_FALSE(d.ContainsKey("a"));
  d.Add("x", 1);
  EXPECT_EQ(d["x"], 1);
}

TEST(UDictionary, IterationFollowsInsertionOrderAcrossRemovals) {
  UDictionary<EBuyType, std::string> d;
  (void)d.Dictionary();
  d.Add(EBuyType::AdFree, "ad");
  d.Add(EBuyType::Resource, "res");
  d.Add(EBuyType::Free, "free");
  d.Remove(EBuyType::Resource);
  d.Add(EBuyType::Resource, "res2");
  std::vector<EBuyType> order;
  for (const auto& [key, value] : d) order.push_back(key);
  // The key added again goes to the end; reusing the removed place would put Resource second.
  EXPECT_EQ(order, (std::vector<EBuyType>{EBuyType::AdFree, EBuyType::Free, EBuyType::Resource}));

  std::vector<std::pair<EBuyType, std::string>> copy(4);
  d.CopyTo(copy, 1);
  EXPECT_EQ(copy[1].second, "ad");
  EXPECT_EQ(copy[3].second, "res2");
  // Three entries fit from index 1 of four slots, but from index 2 they would need five.
  EXPECT_THROW(d.CopyTo(copy, 2), core::ArgumentException);
}

TEST(UDictionary, StoredFormIsTwoLists) {
  const Dict d = WithDuplicate();
  const core::Json json = d;
  // The lists are what is stored, so the duplicate survives the round trip.
  EXPECT_EQ(json.dump(), R"({"keys":["a","b","a"],"values":[1,2,3]})");
  const auto back = json.get<Dict>();
  EXPECT_EQ(back.Keys(), d.Keys());
  EXPECT_EQ(back["a"], 1);
}

}  // namespace
}  // namespace bc::data
