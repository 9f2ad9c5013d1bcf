#include <gtest/gtest.h>

#include <vector>

#include "platform/core/errors.h"
#include "support/word_matcher/aho_corasick.h"

namespace bc::support::word_matcher {
namespace {

struct EqualityCase {
  char16_t a;
  char16_t b;
  bool ordinal;
  bool ordinal_ignore_case;
  bool invariant;
  bool invariant_ignore_case;
};

TEST(CharComparer, EqualityOfTheSharedComparers) {
  const std::vector<EqualityCase> cases = {
      {u'a', u'a', true, true, true, true},
      {u'a', u'A', false, true, false, true},
      {u'\u00E9', u'\u00C9', false, true, false, true},   // e acute, both cases
      {u'e', u'\u00E9', false, false, false, false},      // an accent is not case
      {u'\u03C3', u'\u03A3', false, true, false, true},   // sigma
      {u'a', u'b', false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.a) * 100000 + static_cast<int>(c.b));
    EXPECT_EQ(CharComparer::Ordinal()->Equals(c.a, c.b), c.ordinal);
    EXPECT_EQ(CharComparer::OrdinalIgnoreCase()->Equals(c.a, c.b), c.ordinal_ignore_case);
    EXPECT_EQ(CharComparer::InvariantCulture()->Equals(c.a, c.b), c.invariant);
    EXPECT_EQ(CharComparer::InvariantCultureIgnoreCase()->Equals(c.a, c.b), c.invariant_ignore_case);
    for (const auto& comparer : {CharComparer::Ordinal(), CharComparer::OrdinalIgnoreCase(),
                                 CharComparer::InvariantCulture(), CharComparer::InvariantCultureIgnoreCase()}) {
      if (comparer->Equals(c.a, c.b)) {
        EXPECT_EQ(comparer->GetHashCode(c.a), comparer->GetHashCode(c.b));
      }
    }
  }
}

TEST(CharComparer, SharedInstancesAreSharedAndCurrentCultureIsNewAtEveryRead) {
  EXPECT_EQ(CharComparer::Ordinal(), CharComparer::Ordinal());
  EXPECT_EQ(CharComparer::InvariantCultureIgnoreCase(), CharComparer::InvariantCultureIgnoreCase());
  EXPECT_NE(CharComparer::Ordinal(), CharComparer::OrdinalIgnoreCase());
  EXPECT_NE(CharComparer::CurrentCulture(), CharComparer::CurrentCulture());
  EXPECT_NE(CharComparer::Create("", true), CharComparer::InvariantCultureIgnoreCase());
  EXPECT_EQ(CharComparer::OrdinalIgnoreCase()->GetHashCode(u'q'), static_cast<std::size_t>(u'Q'));
}

TEST(CharComparer, CultureComparerFollowsItsCulture) {
  // In Turkish the capital of dotted i is the dotted capital I.
  const auto turkish = CharComparer::Create("tr", true);
  EXPECT_TRUE(turkish->Equals(u'i', u'\u0130'));
  EXPECT_TRUE(turkish->Equals(u'\u0131', u'I'));
  EXPECT_FALSE(CharComparer::Create("tr", false)->Equals(u'i', u'\u0130'));
  EXPECT_THROW(CharComparer::Create("not a culture!", false), core::ArgumentException);
}

TEST(CharComparer, AutomatonMatchesThroughACultureComparer) {
  const AhoCorasick automaton(CharComparer::InvariantCultureIgnoreCase(), {u"\u00C9t\u00E9"});
  EXPECT_EQ(ToVector(automaton.Search(u"\u00E9T\u00C9")), (std::vector<WordMatch>{{0, u"\u00C9t\u00E9"}}));
}

TEST(CompareOrdinalIgnoreCase, OrdersByUpperCasedCodeUnits) {
  EXPECT_EQ(CompareOrdinalIgnoreCase(u"abc", u"ABC"), 0);
  EXPECT_LT(CompareOrdinalIgnoreCase(u"ab", u"ABC"), 0);
  // '_' (0x5F) sorts after 'A'..'Z' but before 'a'..'z': upper-casing decides.
  EXPECT_LT(CompareOrdinalIgnoreCase(u"a", u"_"), 0);
  EXPECT_GT(CompareOrdinalIgnoreCase(u"b", u"A"), 0);
}

}  // namespace
}  // namespace bc::support::word_matcher
