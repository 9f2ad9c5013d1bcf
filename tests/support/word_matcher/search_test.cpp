#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "support/word_matcher/aho_corasick.h"

namespace bc::support::word_matcher {
namespace {

using Words = std::vector<std::u16string>;
using Matches = std::vector<WordMatch>;

Matches SearchAll(const AhoCorasick& automaton, std::u16string_view text) {
  return ToVector(automaton.Search(text));
}

Words AllWords(const AhoCorasick& automaton) {
  Words words;
  for (const auto& word : automaton) words.push_back(word);
  return words;
}

struct SearchCase {
  const char* name;
  CharComparerPtr comparer;
  Words words;
  std::u16string text;
  Matches expected;
};

TEST(AhoCorasickSearch, FindsEveryMatchByEndThenLength) {
  const std::vector<SearchCase> cases = {
      {"classic", CharComparer::Ordinal(), {u"he", u"she", u"his", u"hers"}, u"ushers",
       {{1, u"she"}, {2, u"he"}, {2, u"hers"}}},
      {"ignore case keeps stored spelling", CharComparer::OrdinalIgnoreCase(), {u"Abc"}, u"xaBc",
       {{1, u"Abc"}}},
      {"ordinal keeps case", CharComparer::Ordinal(), {u"Abc"}, u"xaBc", {}},
      {"empty text", CharComparer::Ordinal(), {u"a"}, u"", {}},
      {"text shorter than every word", CharComparer::Ordinal(), {u"abc", u"bcd"}, u"ab", {}},
      {"overlapping occurrences", CharComparer::Ordinal(), {u"aa"}, u"aaaa",
       {{0, u"aa"}, {1, u"aa"}, {2, u"aa"}}},
      {"nested words longest first", CharComparer::Ordinal(), {u"c", u"abc", u"bc"}, u"abc",
       {{0, u"abc"}, {1, u"bc"}, {2, u"c"}}},
      {"duplicate word is one node", CharComparer::Ordinal(), {u"ab", u"ab"}, u"abab",
       {{0, u"ab"}, {2, u"ab"}}},
      {"restart after a miss", CharComparer::Ordinal(), {u"abd", u"bc"}, u"abcabd",
       {{1, u"bc"}, {3, u"abd"}}},
      {"failure into a partial path", CharComparer::Ordinal(), {u"abcd", u"bce"}, u"abce",
       {{1, u"bce"}}},
      {"non-latin code units", CharComparer::OrdinalIgnoreCase(), {u"\u0416\u0416"}, u"x\u0436\u0416",
       {{1, u"\u0416\u0416"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AhoCorasick automaton(c.comparer, c.words);
    EXPECT_EQ(SearchAll(automaton, c.text), c.expected);
  }
}

TEST(AhoCorasickSearch, EachPassSearchesAgainAndOutlivesTheAutomaton) {
  MatchSequence sequence = [] {
    const AhoCorasick automaton(CharComparer::Ordinal(), {u"ab"});
    return automaton.Search(u"abxab");
  }();
  const Matches expected = {{0, u"ab"}, {3, u"ab"}};
  EXPECT_EQ(ToVector(sequence), expected);
  EXPECT_EQ(ToVector(sequence), expected);
}

TEST(AhoCorasickSearch, IsLazy) {
  const AhoCorasick automaton(CharComparer::Ordinal(), {u"a"});
  auto enumerator = automaton.Search(u"aaa").GetEnumerator();
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.Current(), (WordMatch{0, u"a"}));
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.Current(), (WordMatch{1, u"a"}));
}

TEST(AhoCorasickWords, EnumerateInPreOrderOfFirstInsertion) {
  const AhoCorasick automaton(CharComparer::Ordinal(), {u"b", u"ab", u"a", u"abc", u"ba"});
  EXPECT_EQ(AllWords(automaton), (Words{u"b", u"ba", u"a", u"ab", u"abc"}));
  EXPECT_TRUE(AllWords(AhoCorasick(CharComparer::Ordinal())).empty());
}

TEST(AhoCorasickWords, CaseVariantsShareTheFirstSpelling) {
  const AhoCorasick automaton(CharComparer::OrdinalIgnoreCase(), {u"Abc", u"aBC", u"abD"});
  EXPECT_EQ(AllWords(automaton), (Words{u"Abc", u"AbD"}));
  EXPECT_EQ(automaton.LoadedNodes().size(), 5u);
}

TEST(AhoCorasickAdd, EmptyWordFailsKeepingEarlierWordsWithoutLinks) {
  AhoCorasick automaton(CharComparer::Ordinal());
  EXPECT_THROW(automaton.Add(Words{u"xab", u"ab", u"", u"c"}), core::ArgumentOutOfRangeException);
  EXPECT_EQ(AllWords(automaton), (Words{u"xab", u"ab"}));
  for (const auto& node : automaton.LoadedNodes()) EXPECT_EQ(node->Fail(), nullptr);
}

TEST(AhoCorasickAdd, SingleAddLeavesLinksToBuildFail) {
  AhoCorasick automaton(CharComparer::Ordinal());
  automaton.Add(u"xab");
  automaton.Add(u"ab");
  // Without links "xab" is the only path the text can follow from x.
  EXPECT_EQ(SearchAll(automaton, u"xab"), (Matches{{0, u"xab"}}));
  automaton.BuildFail();
  EXPECT_EQ(SearchAll(automaton, u"xab"), (Matches{{0, u"xab"}, {1, u"ab"}}));
}

TEST(AhoCorasickAdd, FailureLinksLeadToLongestSuffixPathNeverToTheRoot) {
  const AhoCorasick automaton(CharComparer::Ordinal(), {u"abcd", u"bcx", u"cd"});
  const auto& nodes = automaton.LoadedNodes();
  for (const auto& node : nodes) {
    const std::u16string word = node->Word();
    const Trie* fail = node->Fail();
    SCOPED_TRACE(std::string(word.begin(), word.end()));
    if (word == u"abc") {
      ASSERT_NE(fail, nullptr);
      EXPECT_EQ(fail->Word(), u"bc");
    } else if (word == u"abcd") {
      ASSERT_NE(fail, nullptr);
      EXPECT_EQ(fail->Word(), u"cd");
    } else if (word.size() <= 1) {
      EXPECT_EQ(fail, nullptr);
    }
    if (fail != nullptr) {
      EXPECT_NE(fail, &automaton.Root());
    }
  }
}

TEST(AhoCorasickAdd, WordsAddedLaterAreFoundInsideLongerPaths) {
  // "abcd" first links to "cd"; once "bcd" exists the longer suffix must win,
  // or text running along "abcd" never reaches "bcd" and "bcde".
  AhoCorasick automaton(CharComparer::Ordinal(), {u"abcd", u"cd"});
  automaton.Add(Words{u"bcd", u"bcde"});
  EXPECT_EQ(SearchAll(automaton, u"abcde"),
            (Matches{{0, u"abcd"}, {1, u"bcd"}, {2, u"cd"}, {1, u"bcde"}}));
}

TEST(Extensions, ContainsSearchesWithANewAutomaton) {
  const Words words = {u"he", u"she"};
  EXPECT_EQ(ToVector(Extensions::Contains(u"she", CharComparer::Ordinal(), words)),
            (Matches{{0, u"she"}, {1, u"he"}}));
  EXPECT_EQ(ToVector(Extensions::Contains(u"SHE", CharComparer::OrdinalIgnoreCase(), {u"he"})),
            (Matches{{1, u"he"}}));
}

}  // namespace
}  // namespace bc::support::word_matcher
