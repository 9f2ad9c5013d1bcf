/*
 * Exercises a string-keyed dictionary that can also be read and written as a flat list of
 * elements. Enumeration, Keys and Values follow the byte order of the keys, while Elements gives
 * the same entries in culture order. SetElements replaces the content by clearing it and then
 * adding element by element, so a repeated key fails there just as it does in Add.
 */
#include "backend/core/protocol/array_stored_dictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace bc::backend {
namespace {

using Dictionary = ArrayStoredDictionary<int>;
using Element = Dictionary::Element;
using testing::ElementsAre;
using testing::Pair;
using testing::ThrowsMessage;

TEST(ArrayStoredDictionary, ElementsAreSortedByCultureWhileEnumerationKeepsByteOrder) {
  Dictionary dict;
  for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{
           {"b", 2}, {"a", 1}, {"C", 3}, {"\xC3\xA1", 4}, {"B", 5}}) {  // "á"
    dict.Add(key, value);
  }
  // Culture order puts "á" after "a" and "b" before "B"; byte order puts
  // capitals first and "á" last.
  EXPECT_THAT(dict.Elements(), ElementsAre(Element{"a", 1}, Element{"\xC3\xA1", 4}, Element{"b", 2},
                                           Element{"B", 5}, Element{"C", 3}));
  EXPECT_THAT(dict.Keys(), ElementsAre("B", "C", "a", "b", "\xC3\xA1"));
  // Values come in the order of Keys, so 5 belongs to "B", 3 to "C" and 4 to "á".
  EXPECT_THAT(dict.Values(), ElementsAre(5, 3, 1, 2, 4));
  EXPECT_THAT(dict, ElementsAre(Pair("B", 5), Pair("C", 3), Pair("a", 1), Pair("b", 2), Pair("\xC3\xA1", 4)));
}

TEST(ArrayStoredDictionary, WritingElementsClearsThenAddsAndStopsAtADuplicate) {
  Dictionary dict({{"old", 9}});
  dict.SetElements(std::vector<Element>{{"y", 1}, {"x", 2}});
  EXPECT_THAT(dict, ElementsAre(Pair("x", 2), Pair("y", 1)));

  // The repeat stands before "z" to show where the write stops. The old entries are cleared, "x"
  // is added with 1, the second "x" throws, and "z" is never reached, which leaves a single entry.
  const std::vector<Element> twice{{"x", 1}, {"x", 2}, {"z", 3}};
  EXPECT_THAT([&] { dict.SetElements(twice); },
              ThrowsMessage<core::ArgumentException>("An item with the same key has already been added. Key: x"));
  EXPECT_THAT(dict, ElementsAre(Pair("x", 1)));

  dict.SetElements({});
  EXPECT_EQ(dict.Count(), 0u);
}

TEST(ArrayStoredDictionary, DictionaryContract) {
  EXPECT_THAT([] { Dictionary({{"k", 1}, {"k", 2}}); },
              ThrowsMessage<core::ArgumentException>(testing::HasSubstr("Key: k")));

  Dictionary dict({{"a", 1}});
  dict.Add({"b", 2});
  EXPECT_THROW(dict.Add("a", 3), core::ArgumentException);
  dict.Set("a", 10);  // replaces
  dict.Set("c", 3);   // adds
  EXPECT_EQ(dict.Get("a"), 10);
  EXPECT_THAT([&] { dict.Get("missing"); },
              ThrowsMessage<core::KeyNotFoundException>("The given key 'missing' was not present in the dictionary."));
  ASSERT_NE(dict.TryGetValue("c"), nullptr);
  EXPECT_EQ(*dict.TryGetValue("c"), 3);
  // A missing key gives a null pointer here, where Get throws.
  EXPECT_EQ(dict.TryGetValue("missing"), nullptr);
  EXPECT_TRUE(dict.ContainsKey("b"));
  EXPECT_TRUE(dict.Contains({"b", 2}));
  // Contains compares the value as well as the key.
  EXPECT_FALSE(dict.Contains({"b", 3}));
  EXPECT_FALSE(dict.IsReadOnly());

  // A pair is removed only while its value matches.
  EXPECT_FALSE(dict.Remove(Dictionary::Pair{"b", 3}));
  EXPECT_TRUE(dict.Remove(Dictionary::Pair{"b", 2}));
  // The pair removal just above already took "b" out, so removal by key finds nothing.
  EXPECT_FALSE(dict.Remove("b"));
  EXPECT_TRUE(dict.Remove("c"));
  EXPECT_EQ(dict.Count(), 1u);

  // One entry is left, so a copy to index 2 of 3 just fits. Index 3 equals the size and is still a
  // valid start, but without room; index 4 lies past the end and is a range error instead.
  std::vector<Dictionary::Pair> array(3);
  dict.CopyTo(array, 2);
  EXPECT_EQ(array[2], (Dictionary::Pair{"a", 10}));
  EXPECT_THROW(dict.CopyTo(array, 3), core::ArgumentException);  // no room left
  EXPECT_THROW(dict.CopyTo(array, 4), core::ArgumentOutOfRangeException);

  dict.Clear();
  EXPECT_EQ(dict.Count(), 0u);
  EXPECT_TRUE(dict.Elements().empty());
}

}  // namespace
}  // namespace bc::backend
