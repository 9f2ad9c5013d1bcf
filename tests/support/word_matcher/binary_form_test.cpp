/*
 * Pins down the saved form of the word automaton: the exact bytes written, what loading restores
 * and which input it refuses. Expected and broken blobs are written as spaced hex text and turned
 * into bytes by one helper. Tests go from known bytes through a round trip to truncated, malformed
 * and randomly placed damage, where loading may only succeed or throw core::Exception. The last
 * test covers the field readers and writers on their own.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "support/word_matcher/aho_corasick.h"

namespace bc::support::word_matcher {
namespace {

using Bytes = std::vector<uint8_t>;

// Keeps the hex digits and drops everything else, so spaces and bars can group the fields: "01 |
// 00" gives the two bytes 1 and 0. Letters from a to f would count as digits, so the text cannot
// hold words.
Bytes Hex(std::string_view text) {
  Bytes bytes;
  std::string digits;
  for (const char c : text) {
    if (std::isxdigit(static_cast<unsigned char>(c))) digits.push_back(c);
  }
  // Takes two digits at a time. A last digit without a partner is left out.
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// The exact output for an ordinal automaton without words. A change to the saved form shows up as
// a mismatch here.
const Bytes kEmpty = Hex("01 | 00 00 00 01 | 00 00 00 0B 00 00 FF FF FF FF FF FF FF FF 00");

// The exact output for the single word "ab", which needs a root and one node for each letter.
const Bytes kAb = Hex(
    "01 | 00 00 00 03"
    "| 00 00 00 11  00 00  FF FF FF FF  FF FF FF FF  00  00 61 00 00 00 01"
    "| 00 00 00 11  00 61  00 00 00 00  FF FF FF FF  00  00 62 00 00 00 02"
    "| 00 00 00 0B  00 62  00 00 00 01  FF FF FF FF  01");

// Runs the search to its end and collects the matches, so two automatons can be compared in one
// expression.
std::vector<WordMatch> SearchAll(const AhoCorasick& automaton, std::u16string_view text) {
  return ToVector(automaton.Search(text));
}

// Checks both directions: a freshly built automaton writes these bytes, and one loaded from them
// writes them again.
TEST(AutomatonBinaryForm, GoldenBlobsRoundTripByteForByte) {
  EXPECT_EQ(AhoCorasick::Serialize(AhoCorasick(CharComparer::Ordinal())), kEmpty);
  EXPECT_EQ(AhoCorasick::Serialize(AhoCorasick(CharComparer::Ordinal(), {u"ab"})), kAb);

  const AhoCorasick empty = AhoCorasick::Deserialize(kEmpty);
  EXPECT_TRUE(SearchAll(empty, u"anything").empty());
  EXPECT_EQ(AhoCorasick::Serialize(empty), kEmpty);

  const AhoCorasick ab = AhoCorasick::Deserialize(kAb);
  EXPECT_EQ(ab.Comparer(), CharComparer::Ordinal());
  // A match holds the index where the word starts and the word itself: in "xyzab" the letter a is
  // at index 3.
  EXPECT_EQ(SearchAll(ab, u"xyzab"), (std::vector<WordMatch>{{3, u"ab"}}));
  EXPECT_EQ(AhoCorasick::Serialize(ab), kAb);
}

// The words overlap and share beginnings and endings, and the texts differ from them in case. The
// loaded automaton is held against the built one, not against a written list of matches.
TEST(AutomatonBinaryForm, LoadedAutomatonBehavesLikeTheBuiltOne) {
  const AhoCorasick built(CharComparer::OrdinalIgnoreCase(),
                          {u"he", u"She", u"his", u"hers", u"\u00C9t\u00E9", u"x"});
  const Bytes blob = AhoCorasick::Serialize(built);
  // The first byte names the comparer: 2 for ordinal ignoring case, where the ordinal blobs above
  // begin with 1.
  EXPECT_EQ(blob[0], 2);
  const AhoCorasick loaded = AhoCorasick::Deserialize(blob);
  EXPECT_EQ(loaded.Comparer(), CharComparer::OrdinalIgnoreCase());
  for (const std::u16string text : {u"USHERS", u"this hishers", u"\u00E9T\u00C9x"}) {
    EXPECT_EQ(SearchAll(loaded, text), SearchAll(built, text));
  }
  // Comparing vectors also requires the words to come out in the same order.
  EXPECT_EQ(std::vector<std::u16string>(loaded.begin(), loaded.end()),
            std::vector<std::u16string>(built.begin(), built.end()));
  EXPECT_EQ(AhoCorasick::Serialize(loaded), blob);
}

TEST(AutomatonBinaryForm, BytesAfterTheLastRecordAreIgnored) {
  Bytes blob = kAb;
  // The extra bytes do not disturb loading, and they are gone when the automaton is saved again.
  blob.insert(blob.end(), {0xDE, 0xAD});
  EXPECT_EQ(AhoCorasick::Serialize(AhoCorasick::Deserialize(blob)), kAb);
}

TEST(AutomatonBinaryForm, OnlyTheSharedOrdinalComparersSave) {
  const auto save = [](CharComparerPtr comparer) {
    AhoCorasick::Serialize(AhoCorasick(std::move(comparer), {u"a"}));
  };
  // The last entry is an ordinal comparer too, but a separate instance. It is refused, so saving
  // depends on the shared object and not on how a comparer behaves.
  for (const auto& comparer : {CharComparer::CurrentCulture(), CharComparer::CurrentCultureIgnoreCase(),
                               CharComparer::Create("en-US", true),
                               CharComparerPtr(std::make_shared<OrdinalCharComparer>(false))}) {
    // Written out with try and catch because EXPECT_THROW checks the type but not the message.
    try {
      save(comparer);
      ADD_FAILURE() << "saved an unsavable comparer";
    } catch (const core::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "comparer is not serializable");
    }
  }
  // The invariant comparers are refused as well, with another exception type than the ones above.
  EXPECT_THROW(save(CharComparer::InvariantCulture()), core::ArgumentException);
  EXPECT_THROW(save(CharComparer::InvariantCultureIgnoreCase()), core::ArgumentException);
}

TEST(AutomatonBinaryForm, EveryTruncationFailsToLoad) {
  const Bytes larger = AhoCorasick::Serialize(
      AhoCorasick(CharComparer::OrdinalIgnoreCase(), {u"he", u"she", u"his", u"hers"}));
  for (const Bytes* blob : {&kEmpty, &kAb, &larger}) {
    // Covers each length from 0 up to one byte short of the whole. The full length is left out
    // because it loads.
    for (std::size_t length = 0; length < blob->size(); ++length) {
      SCOPED_TRACE(length);
      EXPECT_THROW(AhoCorasick::Deserialize(std::span(blob->data(), length)), core::Exception);
    }
  }
}

// The name is put in the trace, so a failure tells which blob was accepted.
struct MalformedCase {
  const char* name;
  Bytes blob;
};

TEST(AutomatonBinaryForm, MalformedBlobsFailToLoad) {
  // Each blob breaks a rule the loader relies on. A parent comes before its children, a node other
  // than the root is listed by its own parent under its own character, and a failure link leads to
  // a node nearer the root. A link to the root itself is written as -1, so index 0 is refused
  // there. These rules keep following the links from running in circles.
  const std::vector<MalformedCase> cases = {
      {"comparer code 0", Hex("00 00000001 0000000B 0000 FFFFFFFF FFFFFFFF 00")},
      {"comparer code 3", Hex("03 00000001 0000000B 0000 FFFFFFFF FFFFFFFF 00")},
      {"node count 0", Hex("01 00000000")},
      {"negative node count", Hex("01 FFFFFFFF 0000000B 0000 FFFFFFFF FFFFFFFF 00")},
      {"count beyond the bytes", Hex("01 7FFFFFFF 0000000B 0000 FFFFFFFF FFFFFFFF 00")},
      {"record shorter than its header", Hex("01 00000001 0000000A 0000 FFFFFFFF FFFFFFFF")},
      {"negative record length", Hex("01 00000001 FFFFFFF5 0000 FFFFFFFF FFFFFFFF 00")},
      {"partial child entry", Hex("01 00000001 0000000D 0000 FFFFFFFF FFFFFFFF 00 0061")},
      {"child index equal to N",
       Hex("01 00000001 00000011 0000 FFFFFFFF FFFFFFFF 00 0061 00000001")},
      {"child index -1", Hex("01 00000001 00000011 0000 FFFFFFFF FFFFFFFF 00 0061 FFFFFFFF")},
      {"fail index -2", Hex("01 00000001 0000000B 0000 FFFFFFFF FFFFFFFE 00")},
      {"repeated child key",
       Hex("01 00000002 00000017 0000 FFFFFFFF FFFFFFFF 00 0061 00000001 0061 00000001"
           "   0000000B 0061 00000000 FFFFFFFF 01")},
      {"root with a parent", Hex("01 00000001 0000000B 0000 00000000 FFFFFFFF 00")},
      {"root marked as a word", Hex("01 00000001 0000000B 0000 FFFFFFFF FFFFFFFF 01")},
      {"root failing to itself", Hex("01 00000001 0000000B 0000 FFFFFFFF 00000000 00")},
      {"parent not below own index (cycle)",
       Hex("01 00000003 00000011 0000 FFFFFFFF FFFFFFFF 00 0061 00000001"
           "   00000011 0061 00000002 FFFFFFFF 00 0062 00000002"
           "   00000011 0062 00000001 FFFFFFFF 01 0063 00000001")},
      {"child records another parent",
       Hex("01 00000003 00000017 0000 FFFFFFFF FFFFFFFF 00 0061 00000001 0062 00000002"
           "   00000011 0061 00000000 FFFFFFFF 00 0063 00000002"
           "   0000000B 0062 00000000 FFFFFFFF 01")},
      {"node listed by nobody",
       Hex("01 00000002 0000000B 0000 FFFFFFFF FFFFFFFF 00"
           "   0000000B 0061 00000000 FFFFFFFF 01")},
      {"child listed under another character",
       Hex("01 00000002 00000011 0000 FFFFFFFF FFFFFFFF 00 0062 00000001"
           "   0000000B 0061 00000000 FFFFFFFF 01")},
      {"failure link to itself",
       Hex("01 00000002 00000011 0000 FFFFFFFF FFFFFFFF 00 0061 00000001"
           "   0000000B 0061 00000000 00000001 01")},
      {"failure link to a node as deep",
       Hex("01 00000003 00000017 0000 FFFFFFFF FFFFFFFF 00 0061 00000001 0062 00000002"
           "   0000000B 0061 00000000 00000002 01"
           "   0000000B 0062 00000000 FFFFFFFF 01")},
      {"failure link to the root",
       Hex("01 00000003 00000011 0000 FFFFFFFF FFFFFFFF 00 0061 00000001"
           "   00000011 0061 00000000 FFFFFFFF 00 0062 00000002"
           "   0000000B 0062 00000001 00000000 01")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The base type is expected because different checks may throw different exceptions.
    EXPECT_THROW(AhoCorasick::Deserialize(c.blob), core::Exception);
  }
}

TEST(AutomatonBinaryForm, NoSingleByteDamageCrashesOrHangs) {
  const Bytes blob = AhoCorasick::Serialize(
      AhoCorasick(CharComparer::OrdinalIgnoreCase(), {u"he", u"she", u"his", u"hers", u"sh"}));
  int loaded = 0;
  for (std::size_t at = 0; at < blob.size(); ++at) {
    // Fixed values plus the neighbours of the present byte. The casts wrap around, so 0xFF + 1
    // becomes 0x00 and 0x00 - 1 becomes 0xFF.
    for (const uint8_t value : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x02}, uint8_t{0x7F}, uint8_t{0xFF},
                                static_cast<uint8_t>(blob[at] + 1), static_cast<uint8_t>(blob[at] - 1)}) {
      Bytes damaged = blob;
      damaged[at] = value;
      // Refusal by core::Exception is an accepted outcome. An exception of another type escapes
      // the handler and fails the test.
      try {
        const AhoCorasick automaton = AhoCorasick::Deserialize(damaged);
        ++loaded;
        // Whatever loads must search and enumerate to the end.
        (void)ToVector(automaton.Search(u"ushers she his hershe"));
        (void)std::vector<std::u16string>(automaton.begin(), automaton.end());
        (void)AhoCorasick::Serialize(automaton);
      } catch (const core::Exception&) {
      }
    }
  }
  // At least one blob has to load, otherwise the search and enumeration above would never have
  // run.
  EXPECT_GT(loaded, 0);
}

TEST(Converter, ReadsAndWritesBigEndianFieldsAndRefusesShortSegments) {
  Bytes buffer(12);
  std::span<uint8_t> out(buffer);
  // Each call writes at the front of the span and moves it on: 2 + 4 + 1 + 1 = 8 of the 12 bytes,
  // which leaves 4. The two halves of 0x1234 differ, so a swapped byte order would show.
  Converter::WriteCharacter(out, u'\u1234');
  Converter::WriteInt(out, -2);
  Converter::WriteBool(out, true);
  Converter::WriteCharComparerName(out, CharComparerName::OrdinalIgnoreCase);
  EXPECT_EQ(out.size(), 4u);
  EXPECT_EQ(buffer, Hex("1234 FFFFFFFE 01 02 00000000"));

  std::span<const uint8_t> in(buffer);
  EXPECT_EQ(Converter::ReadCharacter(in), u'\u1234');
  EXPECT_EQ(Converter::ReadInt(in), -2);
  EXPECT_TRUE(Converter::ReadBool(in));
  EXPECT_EQ(Converter::ReadCharComparerName(in), CharComparerName::OrdinalIgnoreCase);
  // Slice returns the first 3 bytes and takes them off the span, so 1 of the remaining 4 is left.
  const auto head = Converter::Slice(in, 3);
  EXPECT_EQ(head.size(), 3u);
  EXPECT_EQ(in.size(), 1u);

  const Bytes seven = {7};
  std::span<const uint8_t> one(seven);
  // Reading from a copy moves only the copy, so the byte is still there for the refusals below.
  // The value 7 also shows that true is not limited to 1.
  std::span<const uint8_t> copy = one;
  EXPECT_TRUE(Converter::ReadBool(copy));
  EXPECT_THROW(Converter::ReadCharacter(one), core::ArgumentOutOfRangeException);
  EXPECT_THROW(Converter::ReadInt(one), core::ArgumentOutOfRangeException);
  EXPECT_THROW(Converter::Slice(one, 2), core::ArgumentOutOfRangeException);
  EXPECT_THROW(Converter::Slice(one, -1), core::ArgumentOutOfRangeException);
  // A refused read or slice consumes nothing: the span still holds its one byte after four
  // failures.
  EXPECT_EQ(one.size(), 1u);
  std::span<uint8_t> no_room;
  EXPECT_THROW(Converter::WriteBool(no_room, false), core::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace bc::support::word_matcher
