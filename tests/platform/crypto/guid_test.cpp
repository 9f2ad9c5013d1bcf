/*
 * Fixes the text form and hash of a Guid with known bytes, and checks that generated ones are well
 * formed and distinct. Text keeps the byte order, while the hash XORs four little-endian words.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "platform/crypto/guid.h"

namespace bc::crypto {
namespace {

TEST(Guid, KnownTextAndHash) {
  const Guid guid({0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff});
  EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
  // Words 0x33221100, 0x77665544, 0xbbaa9988, 0xffeeddcc.
  EXPECT_EQ(guid.HashCode(), static_cast<std::int32_t>(0x33221100u ^ 0x77665544u ^ 0xbbaa9988u ^ 0xffeeddccu));
  EXPECT_EQ(Guid().HashCode(), 0);
}

TEST(Guid, NewOnesAreVersionFourAndDistinct) {
  // The fixed 4 is the version digit; [89ab] holds the variant, whose top two bits are 10.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    const std::string text = Guid::NewGuid().ToString();
    EXPECT_TRUE(std::regex_match(text, form)) << text;
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 64u);
}

}  // namespace
}  // namespace bc::crypto
