/*
 * Runs table-driven checks of a filter built from two word automata, one of denied and one of
 * allowed words. Extraction drops a denied match that lies wholly inside an allowed one;
 * replacement then works on what extraction leaves and skips a match that overlaps one already
 * replaced. Each table row builds its own processor through one helper, so no state passes between
 * rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "support/ban_word/ban_word_processor.h"

namespace bc::support::ban_word {
namespace {

using Words = std::vector<std::u16string>;
using Matches = std::vector<WordMatch>;

BanWordProcessor Make(const Words& denied, const Words& allowed) {
  return BanWordProcessor(AhoCorasick(BanWordProcessor::CharComparer(), denied),
                          AhoCorasick(BanWordProcessor::CharComparer(), allowed));
}

struct ExtractCase {
  const char* name;
  Words denied;
  Words allowed;
  std::u16string text;
  Matches expected;
};

TEST(BanWordProcessor, ExtractsDeniedMatchesThatNoAllowedMatchSpans) {
  // In "bad badge" the denied word matches at 0 and at 4. The allowed match runs from 4 to 9 and
  // spans the second, so only offset 0 is left.
  const std::vector<ExtractCase> cases = {
      {"allowed word covers", {u"bad"}, {u"badge"}, u"badge", {}},
      {"outside the allowed word", {u"bad"}, {u"badge"}, u"bad badge", {{0, u"bad"}}},
      {"case ignored, stored spelling kept", {u"bad"}, {}, u"BAD", {{0, u"bad"}}},
      // "cd" is listed before "abcdef" because it ends first; "abcdef" still spans "bc".
      {"covered by a later-listed allowed match", {u"bc"}, {u"cd", u"abcdef"}, u"abcdef", {}},
      {"partly overlapping allowed word does not cover", {u"bcd"}, {u"abc"}, u"abcd", {{1, u"bcd"}}},
      {"overlapping denied words", {u"abc", u"bcd"}, {}, u"abcd", {{0, u"abc"}, {1, u"bcd"}}},
      {"one allowed word covers two denied", {u"ab", u"cd"}, {u"abcd"}, u"xabcdx", {}},
      {"no words at all", {}, {}, u"anything", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BanWordProcessor processor = Make(c.denied, c.allowed);
    EXPECT_EQ(word_matcher::ToVector(processor.ExtractBanWords(c.text)), c.expected);
    // HasBanWord must agree with extraction: true exactly when at least one denied match survives
    // the allowed words.
    EXPECT_EQ(processor.HasBanWord(c.text), !c.expected.empty());
  }
}

std::u16string Bracket(std::u16string_view word) {
  std::u16string text = u"[";
  text += word;
  text += u']';
  return text;
}

struct ReplaceCase {
  const char* name;
  Words denied;
  Words allowed;
  std::u16string text;
  std::u16string expected;
  // Words handed to the callback, in match order. A match that is dropped for overlapping still
  // appears here, so a callback with side effects runs for it too.
  Words replace_calls;
};

TEST(BanWordProcessor, ReplacesMatchesSkippingThoseThatOverlapAReplacedOne) {
  // In "abcdef" the match "abc" ends at 3, "bcd" starts at 1 and is dropped, and "def" starts at 3
  // and is replaced. The dropped match must not move the end position: with an end of 4, "def"
  // would be lost as well.
  const std::vector<ReplaceCase> cases = {
      {"overlap: the later word is asked for but dropped", {u"abc", u"bcd"}, {}, u"abcd", u"[abc]d",
       {u"abc", u"bcd"}},
      {"shorter word ending first wins", {u"b", u"abc"}, {}, u"abc", u"a[b]c", {u"b", u"abc"}},
      {"several words keep the text between", {u"bad"}, {u"badge"}, u"bad, badge, Bad!",
       u"[bad], badge, [bad]!", {u"bad", u"bad"}},
      {"touching matches are both replaced", {u"bad"}, {}, u"badbad", u"[bad][bad]", {u"bad", u"bad"}},
      {"a word overlapping itself is replaced once", {u"aa"}, {}, u"aaa", u"[aa]a", {u"aa", u"aa"}},
      {"a match touching the replaced one after a dropped one", {u"abc", u"bcd", u"def"}, {}, u"abcdef",
       u"[abc][def]", {u"abc", u"bcd", u"def"}},
      {"match at the very start", {u"x"}, {}, u"xy", u"[x]y", {u"x"}},
      {"no ban word", {u"bad"}, {u"badge"}, u"a badge", u"a badge", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BanWordProcessor processor = Make(c.denied, c.allowed);
    Words calls;
    const std::u16string result = processor.ReplaceBanWord(c.text, [&](std::u16string_view word) {
      calls.emplace_back(word);
      return Bracket(word);
    });
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(calls, c.replace_calls);
  }
}

TEST(BanWordProcessor, ReplaceNeedsAFunction) {
  const BanWordProcessor processor = Make({u"a"}, {});
  try {
    processor.ReplaceBanWord(u"a", nullptr);
    FAIL();
  } catch (const core::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("replace"), std::string::npos);
  }
}

TEST(BanWordProcessor, ExtractionIsLazyAndOutlivesTheProcessor) {
  // The temporary processor is destroyed at the end of this statement, so the sequence has to keep
  // whatever it needs for matching by itself.
  BanWordSequence matches = Make({u"a"}, {}).ExtractBanWords(u"aaa");
  auto enumerator = matches.GetEnumerator();
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.Current(), (WordMatch{0, u"a"}));
  // Enumerating again starts from the beginning: all three matches come back although the
  // enumerator above has already taken one.
  EXPECT_EQ(word_matcher::ToVector(matches).size(), 3u);
}

TEST(BanWordProcessor, ListsWordsSortedIgnoringCase) {
  const BanWordProcessor processor = Make({u"b", u"_x", u"A", u"Ca"}, {u"Zed", u"alpha"});
  // Plain code unit order would put "Ca" before "b". The underscore (0x5F) sorts after the letters
  // because they compare as upper case (0x41 to 0x5A); compared as lower case they would follow
  // it.
  EXPECT_EQ(processor.DeniedWords(), (Words{u"A", u"b", u"Ca", u"_x"}));
  EXPECT_EQ(processor.AllowedWords(), (Words{u"alpha", u"Zed"}));
}

}  // namespace
}  // namespace bc::support::ban_word
