/*
 * Checks the cipher on three levels. EncryptBlock and DecryptBlock change a vector of words in
 * place; the byte functions wrap a payload in a frame of zeros, marker and pad length before
 * enciphering it; the text functions add base64 on top. The marker and the default key come from
 * FrameCodecSettings, a process-wide state the fixture sets before each of its tests. Deciphering
 * proves a frame by its marker and pad length, so a wrong key is noticed there.
 */
#include "backend/core/crypto/tea_crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/core/crypto/frame_codec_settings.h"
#include "backend/core/crypto/str_convert.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

constexpr std::string_view kPing = R"({"methodInfo":{"interfaceName":"builtin","methodName":"ping"},"requestJson":null})";

// The span takes 16 bytes without checking, so the hex text must have at least 32 digits.
TeaKey KeyFromHex(std::string_view hex) {
  const auto bytes = StrConvert::HexToByteArray(hex);
  return TeaKeyFromBytes(std::span<const std::uint8_t, 16>(bytes.data(), 16));
}

// The default key with a marker of the test's own, so that the goldens do not
// depend on the deployment's marker.
class TeaCryptoTest : public testing::Test {
 protected:
  void SetUp() override {
    // Starts from a copy of the current settings, so that Set, which replaces the whole value,
    // keeps the key.
    FrameCodecSettings settings = FrameCodecSettings::Current();
    settings.marker = {0xa1, 0xb2, 0xc3, 0xd4};
    FrameCodecSettings::Set(settings);
  }
};

// Works on bare words with a key passed in, so neither frame nor settings matter and no fixture is
// needed.
TEST(TeaBlock, KnownVectorsCipherAndDecipherBack) {
  const struct {
    std::string_view key, plain, cipher;
  } rows[] = {
      {"00000000000000000000000000000000", "0000000000000000", "ab043705808c5d57"},
      {"0102040810204080fffefcf8f0e0c080", "0000000000000000", "d1e78be2c746728a"},
      {"9e3779b99b9773e9b979379e6b695156", "ffffffffffffffff", "67ed0ea8e8973fc5"},
      {"0102040810204080fffefcf8f0e0c080", "fffefcf8f0e0c080", "8c3707c01c7fccc4"},
  };
  for (const auto& row : rows) {
    const TeaKey key = KeyFromHex(row.key);
    // Sixteen hex digits make 8 bytes, thus two words, the shortest input the block functions
    // change.
    auto words = StrConvert::StrToLongs(StrConvert::HexToByteArray(row.plain));
    TEACrypto::EncryptBlock(words, key);
    EXPECT_EQ(StrConvert::ByteArrayToHex(*StrConvert::LongsToStr(words)), row.cipher) << row.key;
    TEACrypto::DecryptBlock(words, key);
    EXPECT_EQ(StrConvert::ByteArrayToHex(*StrConvert::LongsToStr(words)), row.plain) << row.key;
  }
}

// A single word has no neighbour to be mixed with, so the block comes back unchanged and without
// an error. Frames are at least two words long and never meet this case.
TEST(TeaBlock, OneWordIsLeftAlone) {
  std::vector<std::uint32_t> word{0x12345678u};
  TEACrypto::EncryptBlock(word, TeaKey{1, 2, 3, 4});
  EXPECT_EQ(word[0], 0x12345678u);
}

// Marker and pad length add 5 bytes, and zeros fill up to the next multiple of 8. A payload of 3
// gives exactly 8 with no padding; a payload of 4 gives 9, so the frame grows to 16 with 7 zeros;
// 1000 gives 1005, so 1008 with 3.
TEST_F(TeaCryptoTest, FramesPadToMultiplesOfEightAndDecipherBack) {
  const struct {
    std::size_t payload, frame;
    std::uint8_t pad;
  } rows[] = {{0, 8, 3}, {3, 8, 0}, {4, 16, 7}, {1000, 1008, 3}};
  for (const auto& row : rows) {
    crypto::Bytes payload(row.payload);
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const TeaKey key = FrameCodecSettings::Current().KeyWords();
    const auto cipher = TEACrypto::EncryptBytes(payload);
    ASSERT_EQ(cipher.size(), row.frame) << row.payload;
    // The plain frame: payload, zeros, marker, pad length.
    auto words = StrConvert::StrToLongs(cipher);
    // Deciphering the bare block keeps the trailer visible, which DecryptBytes would check and
    // strip.
    TEACrypto::DecryptBlock(words, key);
    const auto frame = *StrConvert::LongsToStr(words);
    EXPECT_EQ(frame.back(), row.pad) << row.payload;
    EXPECT_EQ(crypto::Bytes(frame.end() - 5, frame.end() - 1), (crypto::Bytes{0xa1, 0xb2, 0xc3, 0xd4}));
    EXPECT_EQ(crypto::Bytes(frame.begin() + static_cast<std::ptrdiff_t>(row.payload), frame.end() - 5),
              crypto::Bytes(row.pad, 0));
    EXPECT_EQ(TEACrypto::DecryptBytes(cipher), payload) << row.payload;
  }
}

// The padding is zeros and nothing random goes in, so the same payload, key and marker give the
// same cipher each time. A change in byte order, padding or trailer layout shows here even if
// round trips still work.
TEST_F(TeaCryptoTest, GoldenCiphersUnderTheDefaultKey) {
  EXPECT_EQ(StrConvert::ByteArrayToHex(TEACrypto::EncryptBytes({})), "3ab7dbea053ce09b");
  const auto ping = TEACrypto::Encrypt(kPing);
  ASSERT_TRUE(ping);
  EXPECT_EQ(*ping,
            "SkOaaaEs/eTyhojN3Yxjd8ormysY1hiJFPdYDsOywsSxIoHLuyiypZhK2EejHCnQjf+ePF/0OkUxAhvwiGTxF/oP4yd4yViadwcQ5LLo94OP+"
            "WdyTu2LoA==");
  EXPECT_EQ(TEACrypto::Decrypt(*ping), std::string(kPing));
}

TEST_F(TeaCryptoTest, DamagedOrForeignFramesAreMismatched) {
  const auto cipher = TEACrypto::EncryptBytes(crypto::AsBytes(kPing));
  crypto::Bytes huge_pad = cipher;
  {
    // A frame whose marker is right but whose pad length exceeds its size.
    const TeaKey key = FrameCodecSettings::Current().KeyWords();
    // The smallest frame: 3 zeros, the marker and the pad length, 8 bytes in all.
    auto words = StrConvert::StrToLongs(TEACrypto::EncryptBytes({}));
    TEACrypto::DecryptBlock(words, key);
    auto frame = *StrConvert::LongsToStr(words);
    // Only 3 bytes precede the marker, so a pad of 200 would make the payload size negative. The
    // pad has to be compared with the frame size before it is subtracted.
    frame.back() = 200;
    words = StrConvert::StrToLongs(frame);
    TEACrypto::EncryptBlock(words, key);
    huge_pad = *StrConvert::LongsToStr(words);
  }
  crypto::Bytes flipped = cipher;
  // The block mixes all its words, so one changed bit spreads through the deciphered frame and
  // spoils the trailer.
  flipped[3] ^= 0x40;
  // A length that is no whole number of words deciphers its zero-filled tail.
  crypto::Bytes ragged = cipher;
  ragged.push_back(0);
  const struct {
    const char* name;
    crypto::Bytes cipher;
    TeaKey key;
  } rows[] = {
      {"wrong key", cipher, TeaKey{1, 2, 3, 4}},
      {"seven bytes", crypto::Bytes(cipher.begin(), cipher.begin() + 7), FrameCodecSettings::Current().KeyWords()},
      {"empty", {}, FrameCodecSettings::Current().KeyWords()},
      {"pad 200", huge_pad, FrameCodecSettings::Current().KeyWords()},
      {"flipped bit", flipped, FrameCodecSettings::Current().KeyWords()},
      {"ragged length", ragged, FrameCodecSettings::Current().KeyWords()},
      {"nine bytes", crypto::Bytes(cipher.begin(), cipher.begin() + 9), FrameCodecSettings::Current().KeyWords()},
  };
  // Each kind of damage gives the same type and message, so a caller can't tell a wrong key from a
  // broken frame.
  for (const auto& row : rows) {
    try {
      TEACrypto::DecryptBytes(row.cipher, row.key);
      ADD_FAILURE() << row.name << " deciphered";
    } catch (const core::FormatException& e) {
      EXPECT_STREQ(e.what(), "MissMatched.") << row.name;
    }
  }
}

// The codec's in-place forms make and read the very frames of the copying ones.
TEST_F(TeaCryptoTest, InPlaceFormsMatchTheCopyingOnes) {
  const FrameCodecSettings settings = FrameCodecSettings::Current();
  for (std::size_t size : {0u, 1u, 3u, 4u, 11u, 1000u}) {
    crypto::Bytes payload(size);
    for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<std::uint8_t>(i * 13 + 5);
    // The encoder must overwrite the 0xEE bytes with zeros; leaving one in the padding would break
    // the comparison with EncryptBytes.
    crypto::Bytes frame(TEACrypto::FrameSize(size), 0xEE);  // stale bytes behind the payload
    std::copy(payload.begin(), payload.end(), frame.begin());
    TEACrypto::EncryptFrameInPlace(frame, size, settings);
    EXPECT_EQ(frame, TEACrypto::EncryptBytes(payload)) << size;
    // Answers the payload's length; the payload itself stays at the front of the buffer.
    EXPECT_EQ(TEACrypto::DecryptFrameInPlace(frame, settings), size) << size;
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), frame.begin())) << size;
  }
  // 24 is a multiple of 8 and large enough, yet refused: the buffer must have exactly FrameSize
  // bytes.
  crypto::Bytes wrong(24);  // a payload of 4 makes a frame of 16
  EXPECT_THROW(TEACrypto::EncryptFrameInPlace(wrong, 4, settings), core::ArgumentException);
  // Unlike DecryptBytes, the in-place form can't add a zero-filled tail, so 10 bytes are an
  // argument error. Four bytes are a whole word but too short for a frame, which counts as bad
  // content.
  crypto::Bytes ragged(10);
  EXPECT_THROW(TEACrypto::DecryptFrameInPlace(ragged, settings), core::ArgumentException);
  crypto::Bytes word(4);
  EXPECT_THROW(TEACrypto::DecryptFrameInPlace(word, settings), core::FormatException);
}

TEST_F(TeaCryptoTest, AnotherMarkerRefusesTheFrame) {
  const auto cipher = TEACrypto::EncryptBytes(crypto::AsBytes(kPing));
  FrameCodecSettings settings = FrameCodecSettings::Current();
  // Only the last marker byte differs. The key is unchanged, so the frame deciphers correctly and
  // the marker comparison alone refuses it.
  settings.marker = {0xa1, 0xb2, 0xc3, 0xd5};
  FrameCodecSettings::Set(settings);
  EXPECT_THROW(TEACrypto::DecryptBytes(cipher), core::FormatException);
}

// Empty text or a key under 16 units answers no value; text that is not base64 throws.
TEST_F(TeaCryptoTest, TextFormsRefuseEmptyTextShortKeysAndNonBase64) {
  EXPECT_EQ(TEACrypto::Encrypt(""), std::nullopt);
  EXPECT_EQ(TEACrypto::Decrypt(""), std::nullopt);
  EXPECT_EQ(TEACrypto::Encrypt("hello", "0123456789abcde"), std::nullopt);
  EXPECT_EQ(TEACrypto::Decrypt("AAAA", "0123456789abcde"), std::nullopt);
  // 15 characters but 16 bytes: the length counts UTF-16 units, not bytes.
  EXPECT_EQ(TEACrypto::Encrypt("hello", "\xC3\xA9" "123456789abcde"), std::nullopt);
  EXPECT_THROW(TEACrypto::Decrypt("not base64!"), core::FormatException);
}

TEST_F(TeaCryptoTest, KeyTextUsesItsFirstSixteenBytes) {
  const auto cipher = TEACrypto::Encrypt("payload", "0123456789abcdef and more");
  ASSERT_TRUE(cipher);
  EXPECT_EQ(TEACrypto::Decrypt(*cipher, "0123456789abcdefXYZ"), "payload");
  // The same key as words, lowest byte first: "0123" is 30 31 32 33 in ASCII and becomes
  // 0x33323130.
  EXPECT_EQ(TEACrypto::Decrypt(*cipher, TeaKey{0x33323130u, 0x37363534u, 0x62613938u, 0x66656463u}), "payload");
  // Here the sixteenth byte differs, the last one that counts.
  EXPECT_THROW(TEACrypto::Decrypt(*cipher, "0123456789abcdeX"), core::FormatException);
  // Non-ASCII text round-trips byte for byte.
  const std::string text = "caf\xC3\xA9 \xF0\x9F\x98\x80";
  EXPECT_EQ(TEACrypto::Decrypt(*TEACrypto::Encrypt(text)), text);
}

}  // namespace
}  // namespace bc::backend
