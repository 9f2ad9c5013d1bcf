/*
 * Checks digests, key derivation, Base64, AES-CBC and random bytes against published answers and
 * by round trips. Hex and FromHex convert between bytes and hex text, so expected values can be
 * written as strings. Bad input is reported in two ways: Base64 decoding answers through its
 * return value, while the AES calls throw CryptographicException.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/crypto_error.h"
#include "platform/crypto/hash.h"
#include "platform/crypto/random.h"

namespace bc::crypto {
namespace {

// Writes the high half of a byte first: 0xa9 gives 10, then 9, hence "a9".
std::string Hex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (auto b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

Bytes FromHex(std::string_view hex) {
  Bytes out;
  // Takes two digits per byte, so "2b" becomes 43. Testing i + 1 avoids the unsigned wrap that
  // size() - 1 would have on empty text, and it leaves out an odd last digit.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(Hash, KnownAnswers) {
  EXPECT_EQ(Hex(Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Hex(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // RFC 4231 test case 2.
  EXPECT_EQ(Hex(Hmac(HashAlgorithm::Sha256, AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // RFC 6070 test cases 2 and 5.
  EXPECT_EQ(Hex(Pbkdf2(HashAlgorithm::Sha1, AsBytes("password"), AsBytes("salt"), 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
  // 25 bytes are more than one 20-byte SHA-1 digest, so this case needs a second derived block, of
  // which only 5 bytes are kept.
  EXPECT_EQ(Hex(Pbkdf2(HashAlgorithm::Sha1, AsBytes("passwordPASSWORDpassword"),
                       AsBytes("saltSALTsaltSALTsaltSALTsaltSALTsalt"), 4096, 25)),
            "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
}

TEST(Base64, RoundTripAndStrictness) {
  const struct {
    std::string plain;
    std::string encoded;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  // The lengths cover each remainder of three: one byte left over gives two "=", two give one, and
  // none gives no padding.
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(AsBytes(c.plain)), c.encoded);
    auto decoded = Base64Decode(c.encoded);
    ASSERT_TRUE(decoded.has_value()) << c.encoded;
    EXPECT_EQ(AsText(*decoded), c.plain);
    // The forms into a caller's buffer replace what it held.
    Bytes encoded{'?'};
    Base64EncodeTo(AsBytes(c.plain), encoded);
    EXPECT_EQ(AsText(encoded), c.encoded);
    std::string into = "old";
    EXPECT_TRUE(Base64DecodeTo(c.encoded, into)) << c.encoded;
    EXPECT_EQ(into, c.plain);
  }
  // Blanks, line ends and "-" at either end are outside the alphabet too.
  for (std::string_view bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9*", "Zm=v", "Zm9v    ", "  Zm9v", "\tZm9v\t\t\t",
                               "Zm9v\r\n\r\n", "Zm9v----"}) {
    EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    std::string into = "old";
    EXPECT_FALSE(Base64DecodeTo(bad, into)) << bad;
    // A refused text must leave the buffer empty, with neither the old content nor a partly
    // decoded result.
    EXPECT_TRUE(into.empty()) << bad;
  }
}

TEST(Aes, KnownAnswerAndPadding) {
  // NIST SP 800-38A F.2.1 (first block), then PKCS#7 adds a full padding block.
  const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const Bytes cipher = AesCbcEncrypt(key, iv, plain);
  ASSERT_EQ(cipher.size(), 32u);
  // The published answer covers the first block only; the other 16 bytes are the encrypted
  // padding.
  EXPECT_EQ(Hex(ByteView(cipher).first(16)), "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(AesCbcDecrypt(key, iv, cipher), plain);

  // A 32-byte key selects AES-256. The 37 bytes of text are padded by 11 to 48, which exercises a
  // partly filled last block.
  const Bytes key256(32, 7);
  const Bytes text(37, 'x');
  EXPECT_EQ(AesCbcDecrypt(key256, iv, AesCbcEncrypt(key256, iv, text)), text);
}

TEST(Aes, FailuresRaiseCryptographicException) {
  const Bytes iv(16, 0);
  // The three calls break one size rule each: a 15-byte key, an 8-byte IV where 16 are needed, and
  // a ciphertext that is not a multiple of 16.
  EXPECT_THROW(AesCbcEncrypt(Bytes(15, 1), iv, Bytes(3, 1)), CryptographicException);
  EXPECT_THROW(AesCbcEncrypt(Bytes(16, 1), Bytes(8, 0), Bytes(3, 1)), CryptographicException);
  EXPECT_THROW(AesCbcDecrypt(Bytes(16, 1), iv, Bytes(17, 1)), CryptographicException);
  const Bytes cipher = AesCbcEncrypt(Bytes(16, 1), iv, AsBytes("some table text"));
  // A wrong key almost always shows as bad padding; search a key for which it does.
  bool saw_padding_error = false;
  // Starts at 2 because 1 is the right key. A wrong key passes the padding check by chance about
  // once in 256 tries, so a single try could make the test flaky.
  for (std::uint8_t k = 2; k < 40 && !saw_padding_error; ++k) {
    try {
      AesCbcDecrypt(Bytes(16, k), iv, cipher);
    } catch (const CryptographicException&) {
      saw_padding_error = true;
    }
  }
  EXPECT_TRUE(saw_padding_error);
}

TEST(Random, GivesRequestedCount) {
  EXPECT_EQ(RandomBytes(0).size(), 0u);
  const Bytes a = RandomBytes(32);
  const Bytes b = RandomBytes(32);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace bc::crypto
