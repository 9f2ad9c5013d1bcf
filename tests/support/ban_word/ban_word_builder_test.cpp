/*
 * Checks which extra words the ban word builder keeps, how it merges them with loaded lists, when
 * it yields to the main thread and how bad word bodies fail. Building is asynchronous: Build
 * drives the task to its end before reading the result, while the tests of yielding and failure
 * hold the task themselves. A loaded body is a serialized pair of automata, the denied words first
 * and the allowed words second.
 */
#include <gtest/gtest.h>

#include "platform/async/main_thread_context.h"
#include "platform/core/errors.h"
#include "support/ban_word/ban_word_builder.h"
#include "tests/support/ban_word/ban_word_test_support.h"

namespace bc::support::ban_word {
namespace {

using testing::Body;
using testing::RunUntilDone;
using Words = std::vector<std::u16string>;

std::shared_ptr<const BanWordProcessor> Build(const BanWordProcessor::Builder& builder) {
  const auto task = builder.BuildAsync();
  RunUntilDone(task);
  return task.Result();
}

TEST(BanWordBuilder, AdditionalWordsAreDeduplicatedIgnoringCaseKeepingTheFirst) {
  BanWordProcessor::Builder builder;
  builder.AddDeniedWords({u"Bad", u"bad", u"BAD", u"evil"}).AddAllowedWords(Words{u"badge", u"Badge"});
  // The spelling that came first stays, so "bad" and "BAD" are dropped in favour of "Bad".
  EXPECT_EQ(Words(builder.AdditionalDeniedWords().begin(), builder.AdditionalDeniedWords().end()),
            (Words{u"Bad", u"evil"}));
  EXPECT_EQ(builder.AdditionalAllowedWords().size(), 1u);
}

TEST(BanWordBuilder, AddsTrimmedWordsToTheLoadedListsAndLinksThem) {
  BanWordProcessor::Builder builder;
  builder.UseCustomWords(Body({u"abcd", u"cd"}, {u"xcdx"}))
      .AddDeniedWords({u"  bcd\t", u" ", u"", u"\u3000zz\u00A0"})
      .AddAllowedWords({u" keep "});
  const auto processor = Build(builder);
  ASSERT_NE(processor, nullptr);
  // Entries that are blank after trimming vanish, and the wide and no-break spaces around "zz" are
  // trimmed as well. The merged list comes out sorted, not in the order of adding.
  EXPECT_EQ(processor->DeniedWords(), (Words{u"abcd", u"bcd", u"cd", u"zz"}));
  EXPECT_EQ(processor->AllowedWords(), (Words{u"keep", u"xcdx"}));
  // "bcd" inside "abcd" is found although "abcd" came linked from the list.
  EXPECT_EQ(word_matcher::ToVector(processor->ExtractBanWords(u"abcd")),
            (std::vector<WordMatch>{{0, u"abcd"}, {1, u"bcd"}, {2, u"cd"}}));
  // The denied "cd" lies inside the allowed "xcdx", which covers it, and the match ignores case.
  EXPECT_FALSE(processor->HasBanWord(u"XCDX"));
}

TEST(BanWordBuilder, WithoutLoaderOrWithEmptyAutomataTheListsStartEmpty) {
  BanWordProcessor::Builder plain;
  plain.AddDeniedWords({u"x"});
  EXPECT_EQ(Build(plain)->DeniedWords(), (Words{u"x"}));

  BanWordProcessor::Builder custom;
  // Automata of length 0 stand for none.
  custom.UseCustomWords(Bytes(28, 0));
  const auto processor = Build(custom);
  EXPECT_TRUE(processor->DeniedWords().empty());
  EXPECT_TRUE(processor->AllowedWords().empty());
}

TEST(BanWordBuilder, YieldsOnceBeforeAddingWords) {
  // The context is shared by the whole process, so work left by another test would spoil the count
  // that Drain returns below.
  async::MainThreadContext::Instance().Clear();
  BanWordProcessor::Builder builder;
  builder.AddDeniedWords({u"x"});
  const auto task = builder.BuildAsync();
  // The build has posted its continuation and cannot finish until the main thread runs it.
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(async::MainThreadContext::Instance().Drain(), 1u);
  EXPECT_TRUE(task.IsCompleted());
}

TEST(BanWordBuilder, OneLoaderOnly) {
  BanWordProcessor::Builder builder;
  builder.UseCustomWords(Body({}, {}));
  // A try block is used because the message is checked too; FAIL catches the case where nothing is
  // thrown.
  try {
    builder.UseCommonWords(1);
    FAIL();
  } catch (const core::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "already set word loader");
  }
  // A second loader is refused as soon as it is set, even one of the same kind with an empty body.
  EXPECT_THROW(builder.UseCustomWords({}), core::InvalidOperationException);
}

TEST(BanWordBuilder, BadBodiesFailTheBuild) {
  // Only the first automaton has the wrong comparer, so the failure must come from checking that
  // one.
  const Bytes ordinal = BinaryConvert::Serialize(AhoCorasick(word_matcher::CharComparer::Ordinal(), {u"a"}),
                                                 AhoCorasick(BanWordProcessor::CharComparer()));
  Bytes truncated = Body({u"abc"}, {});
  truncated.resize(truncated.size() - 1);
  Bytes damaged = Body({u"abc"}, {});
  // The length stays the same, so this body fails on its content, unlike the truncated one.
  damaged[25] = 0x7F;  // the denied automaton's node count

  struct Case {
    const char* name;
    Bytes body;
    const char* failure;
  };
  const std::vector<Case> cases = {
      {"ordinal comparer", ordinal, "InvalidOperationException: only allowed 'CharComparer.OrdinalIgnoreCase'"},
      {"truncated body", truncated, "ArgumentOutOfRangeException"},
      {"damaged automaton", damaged, "FormatException: malformed automaton"},
      {"empty body", {}, "ArgumentOutOfRangeException"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BanWordProcessor::Builder builder;
    // Setting a bad body does not throw; the error appears only in the faulted task.
    builder.UseCustomWords(c.body);
    const auto task = builder.BuildAsync();
    RunUntilDone(task);
    ASSERT_TRUE(task.IsFaulted());
    // The expected text only has to occur in the failure, so some cases name just the exception
    // type.
    EXPECT_NE(testing::FailureOf(task).find(c.failure), std::string::npos) << testing::FailureOf(task);
  }
}

}  // namespace
}  // namespace bc::support::ban_word
