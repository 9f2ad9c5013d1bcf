#include <gtest/gtest.h>

#include <string>

#include "platform/compress/brotli_codec.h"
#include "platform/compress/compress_error.h"
#include "platform/compress/zip_archive.h"
#include "platform/compress/zlib_codec.h"

namespace bc::compress {
namespace {

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes Repetitive(std::size_t size) {
  Bytes out(size);
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>("Id,Name,Power\n"[i % 14]);
  return out;
}

TEST(Zlib, RoundTripsEveryFormat) {
  for (auto format : {ZlibFormat::Raw, ZlibFormat::Zlib, ZlibFormat::Gzip}) {
    for (std::size_t size : {0u, 1u, 100000u}) {
      const Bytes plain = Repetitive(size);
      EXPECT_EQ(Inflate(Deflate(plain, format), format), plain) << static_cast<int>(format) << " " << size;
    }
  }
}

TEST(Zlib, GzipHasMagicAndRejectsDamage) {
  const Bytes packed = GzipCompress(Text("hello hello hello"));
  ASSERT_GE(packed.size(), 2u);
  EXPECT_EQ(packed[0], 0x1f);
  EXPECT_EQ(packed[1], 0x8b);
  Bytes truncated(packed.begin(), packed.end() - 6);
  EXPECT_THROW(GzipDecompress(truncated), CompressionException);
  EXPECT_THROW(GzipDecompress(Text("not gzip at all")), CompressionException);
}

TEST(Zlib, OutputCapStopsBombs) {
  const Bytes packed = GzipCompress(Bytes(1 << 20, 0));
  EXPECT_THROW(GzipDecompress(packed, 1000), CompressionException);
  EXPECT_EQ(GzipDecompress(packed, 1 << 20).size(), 1u << 20);
}

TEST(Brotli, RoundTripAndFailures) {
  const Bytes plain = Repetitive(70000);
  const Bytes packed = BrotliCompress(plain);
  EXPECT_LT(packed.size(), plain.size());
  EXPECT_EQ(BrotliDecompress(packed), plain);
  EXPECT_EQ(BrotliDecompress(BrotliCompress({})), Bytes{});
  EXPECT_THROW(BrotliDecompress(packed, 100), CompressionException);
  EXPECT_THROW(BrotliDecompress(Bytes(packed.begin(), packed.begin() + packed.size() / 2)), CompressionException);
}

TEST(Zip, WriteThenReadKeepsOrderNamesAndContent) {
  ZipWriter writer;
  writer.AddText("b.csv", "Id,Name\n1,a\n").AddDirectory("dir").Add("dir/empty.txt", {}).Add("dir/big.bin", Repetitive(50000));
  const Bytes archive = writer.Finish();
  ZipReader reader = ZipReader::FromBytes(archive);
  ASSERT_EQ(reader.Entries().size(), 4u);
  EXPECT_EQ(reader.Entries()[0].name, "b.csv");
  EXPECT_EQ(reader.Entries()[1].name, "dir/");
  EXPECT_TRUE(reader.Entries()[1].is_directory);
  EXPECT_EQ(reader.Entries()[2].size, 0u);
  EXPECT_EQ(reader.Read(0), Text("Id,Name\n1,a\n"));
  EXPECT_EQ(reader.Read(2), Bytes{});
  EXPECT_EQ(reader.Read(3), Repetitive(50000));
  EXPECT_EQ(reader.Find("dir/big.bin"), 3);
  EXPECT_EQ(reader.Find("missing"), -1);
  EXPECT_THROW(reader.Read(3, 100), CompressionException);
}

TEST(Zip, RejectsNonArchives) {
  EXPECT_THROW(ZipReader::FromBytes(Text("plain text, not a zip")), CompressionException);
  EXPECT_THROW(ZipReader::FromFile("/nonexistent/dir/file.zip"), core::IOException);
}

}  // namespace
}  // namespace bc::compress
