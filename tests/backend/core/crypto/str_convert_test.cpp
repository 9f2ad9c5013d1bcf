/*
 * Checks the conversions between hex text, bytes and 32-bit words that the cipher tests build on.
 * Hex input is read leniently, without errors, while a range outside the bytes throws.
 */
#include "backend/core/crypto/str_convert.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"

namespace bc::backend {
namespace {

TEST(StrConvert, HexTextsAndBytes) {
  const struct {
    std::string_view hex;
    crypto::Bytes bytes;
  } rows[] = {
      {"", {}},
      {"abc", {0x0A, 0xBC}},  // an odd first digit makes a byte alone
      {"zz", {0x00}},         // a non-digit counts 0
      {"0aFf", {0x0A, 0xFF}},
  };
  for (const auto& row : rows) EXPECT_EQ(StrConvert::HexToByteArray(row.hex), row.bytes) << row.hex;
  EXPECT_EQ(StrConvert::ByteArrayToHex(crypto::Bytes{0x0A, 0xBC, 0x00, 0xFF}), "0abc00ff");
}

TEST(StrConvert, WordsAreLittleEndianWithAZeroFilledTail) {
  const crypto::Bytes bytes{1, 2, 3, 4, 5};
  EXPECT_EQ(StrConvert::StrToLongs(bytes), (std::vector<std::uint32_t>{0x04030201u, 0x05u}));
  // Start 1 and length 3 take the bytes 2, 3, 4, giving 0x040302. Below, 3 + 3 = 6 exceeds the 5
  // bytes.
  EXPECT_EQ(StrConvert::StrToLongs(bytes, 1, 3), (std::vector<std::uint32_t>{0x040302u}));
  EXPECT_THROW(StrConvert::StrToLongs(bytes, 3, 3), core::ArgumentOutOfRangeException);
  // Words don't remember the byte count, so 5 bytes come back as 8 with three zeros.
  EXPECT_EQ(StrConvert::LongsToStr(std::vector<std::uint32_t>{0x04030201u, 0x05u}),
            (crypto::Bytes{1, 2, 3, 4, 5, 0, 0, 0}));
  EXPECT_EQ(StrConvert::LongsToStr({}), std::nullopt);
}

}  // namespace
}  // namespace bc::backend
