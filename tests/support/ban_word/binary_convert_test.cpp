/*
 * Pins the byte layout of the word list body and the small byte helpers around it. A body is a
 * 20-byte hash followed by the denied and the allowed automaton, each behind its four-byte length.
 * Serialize writes that layout, and Deserialize cuts it up again, raising a range error when a
 * piece does not fit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/errors.h"
#include "platform/crypto/hash.h"
#include "support/ban_word/ban_word_processor.h"
#include "support/ban_word/binary_convert.h"

namespace bc::support::ban_word {
namespace {

Bytes ToBytes(ByteView view) { return Bytes(view.begin(), view.end()); }

TEST(BinaryConvert, BodyCarriesXorOfHashesAndBothAutomata) {
  const auto& comparer = BanWordProcessor::CharComparer();
  const Bytes denied_bytes = AhoCorasick::Serialize(AhoCorasick(comparer, {u"bad"}));
  const Bytes allowed_bytes = AhoCorasick::Serialize(AhoCorasick(comparer, {u"badge"}));
  const Bytes body = BinaryConvert::Serialize(
      BanWordProcessor(AhoCorasick(comparer, {u"bad"}), AhoCorasick(comparer, {u"badge"})));
  // The 28 extra bytes are the 20 of the hash plus two lengths of four bytes each.
  ASSERT_EQ(body.size(), denied_bytes.size() + allowed_bytes.size() + 28);

  const Bytes denied_hash = crypto::Sha1(denied_bytes);
  const Bytes allowed_hash = crypto::Sha1(allowed_bytes);
  Bytes expected_hash(20);
  // Both SHA-1 digests are 20 bytes long, so they combine byte by byte into a hash of the same
  // size.
  for (std::size_t i = 0; i < 20; ++i) expected_hash[i] = denied_hash[i] ^ allowed_hash[i];

  const BinaryConvert::Parts parts = BinaryConvert::Deserialize(body);
  EXPECT_EQ(ToBytes(parts.Hash), expected_hash);
  EXPECT_EQ(ToBytes(BinaryConvert::GetHash(body)), expected_hash);
  EXPECT_EQ(ToBytes(parts.Denied), denied_bytes);
  EXPECT_EQ(ToBytes(parts.Allowed), allowed_bytes);
  // The length is big-endian, so a list shorter than 256 bytes shows its size in the last of the
  // four bytes.
  EXPECT_EQ((Bytes{body[20], body[21], body[22], body[23]}),
            (Bytes{0, 0, 0, static_cast<uint8_t>(denied_bytes.size())}));
}

TEST(BinaryConvert, ShortBodiesAreOutOfRangeAndTrailingBytesIgnored) {
  const auto& comparer = BanWordProcessor::CharComparer();
  const Bytes body = BinaryConvert::Serialize(AhoCorasick(comparer), AhoCorasick(comparer, {u"x"}));
  // Cuts the body at every possible point, including inside the hash and inside either length, and
  // expects the same error type for each.
  for (std::size_t length = 0; length < body.size(); ++length) {
    SCOPED_TRACE(length);
    EXPECT_THROW(BinaryConvert::Deserialize(ByteView(body.data(), length)), core::ArgumentOutOfRangeException);
  }
  Bytes longer = body;
  longer.push_back(0xEE);
  EXPECT_EQ(ToBytes(BinaryConvert::Deserialize(longer).Allowed), ToBytes(BinaryConvert::Deserialize(body).Allowed));

  Bytes negative = body;
  // Byte 20 is the top byte of the denied length, so 0xFF sets the sign bit. The negative length
  // must be refused and not taken for a huge unsigned one.
  negative[20] = 0xFF;
  EXPECT_THROW(BinaryConvert::Deserialize(negative), core::ArgumentOutOfRangeException);
}

TEST(BinUtils, HexGzipAndSlice) {
  EXPECT_EQ(BinUtils::HashToString({}), "");
  const Bytes bytes = {0x00, 0x0F, 0xA5, 0xFF};
  EXPECT_EQ(BinUtils::HashToString(bytes), "000FA5FF");

  const Bytes gzip = BinUtils::Compress(bytes);
  ASSERT_GE(gzip.size(), 2u);
  // 0x1F 0x8B is the signature that opens every gzip stream; the raw bytes start with 0x00 and are
  // refused below.
  EXPECT_EQ(gzip[0], 0x1F);
  EXPECT_EQ(gzip[1], 0x8B);
  EXPECT_EQ(BinUtils::Decompress(gzip), bytes);
  EXPECT_THROW(BinUtils::Decompress(bytes), core::Exception);

  ByteView segment(bytes);
  // Slice returns the front part and moves the view past it: taking 3 of 4 bytes leaves 1, so
  // asking for 2 more is out of range.
  EXPECT_EQ(ToBytes(BinUtils::Slice(segment, 3)), (Bytes{0x00, 0x0F, 0xA5}));
  EXPECT_EQ(segment.size(), 1u);
  EXPECT_THROW(BinUtils::Slice(segment, 2), core::ArgumentOutOfRangeException);
  EXPECT_THROW(BinUtils::Slice(segment, -1), core::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace bc::support::ban_word
