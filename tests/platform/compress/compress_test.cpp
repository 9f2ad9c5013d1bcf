/*
 * Round-trips bytes through the zlib, Brotli and zip code, and checks that cut, damaged or
 * over-large input ends in a CompressionException. Repetitive supplies text that packs well, while
 * Varied supplies text with few repeats, so a test can pick the input that brings out what it
 * checks. The zip tests first write and read back an archive in memory. They then pass
 * deliberately damaged archives through ReadAll, which takes the same bytes from memory or by way
 * of a temporary file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/compress/brotli_codec.h"
#include "platform/compress/compress_error.h"
#include "platform/compress/zip_archive.h"
#include "platform/compress/zlib_codec.h"
#include "testsupport/damaged_zip.h"

namespace bc::compress {
namespace {

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes Repetitive(std::size_t size) {
  Bytes out(size);
  // The literal has 14 characters with its newline, so i % 14 repeats the line and never reaches
  // the terminating zero at index 14.
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>("Id,Name,Power\n"[i % 14]);
  return out;
}

TEST(Zlib, RoundTripsEveryFormat) {
  for (auto format : {ZlibFormat::Raw, ZlibFormat::Zlib, ZlibFormat::Gzip}) {
    // Size 0 covers the empty stream. The u suffixes give all sizes one type, which the braced
    // list needs to be deduced.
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
  // A gzip stream ends in eight bytes, a checksum and the length. Cutting six leaves the
  // compressed data whole, so only the incomplete trailer can give the damage away.
  Bytes truncated(packed.begin(), packed.end() - 6);
  EXPECT_THROW(GzipDecompress(truncated), CompressionException);
  EXPECT_THROW(GzipDecompress(Text("not gzip at all")), CompressionException);
}

TEST(Zlib, OutputCapStopsBombs) {
  const Bytes packed = GzipCompress(Bytes(1 << 20, 0));
  // The cap limits the output, not the input, and it is inclusive: 1000 is refused, while a cap of
  // exactly 1 << 20 lets the whole result through.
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
  // The first half may well decode to some output, but a stream without its end must throw rather
  // than return short data.
  EXPECT_THROW(BrotliDecompress(Bytes(packed.begin(), packed.begin() + packed.size() / 2)), CompressionException);
}

// A flushed stream lacks its end, so only the open-ended decoder takes it;
// that decoder still reads complete streams, caps and refuses garbage.
TEST(Brotli, FlushedStreamsStayOpenAndDecodeToTheFlushPoint) {
  for (auto level : {CompressionLevel::Optimal, CompressionLevel::Fastest, CompressionLevel::NoCompression}) {
    for (std::size_t size : {0u, 1u, 70000u, 200000u}) {
      const Bytes plain = Repetitive(size);
      const Bytes flushed = BrotliCompressFlushed(plain, level);
      EXPECT_THROW(BrotliDecompress(flushed), CompressionException) << static_cast<int>(level) << " " << size;
      // The cap equals the expected size, so each case also shows that output exactly filling the
      // cap is accepted, down to an empty result with a cap of 0.
      EXPECT_TRUE(BrotliDecompressOpenEnded(flushed, size) == plain) << static_cast<int>(level) << " " << size;
    }
  }
  const Bytes plain = Repetitive(70000);
  // Qualities 11, 1 and 0: each level packs this text tighter than the next.
  EXPECT_LT(BrotliCompressFlushed(plain, CompressionLevel::Optimal).size(),
            BrotliCompressFlushed(plain, CompressionLevel::Fastest).size());
  EXPECT_LT(BrotliCompressFlushed(plain, CompressionLevel::Fastest).size(),
            BrotliCompressFlushed(plain, CompressionLevel::NoCompression).size());
  EXPECT_TRUE(BrotliDecompressOpenEnded(BrotliCompress(plain), plain.size()) == plain);
  const Bytes flushed = BrotliCompressFlushed(plain, CompressionLevel::Fastest);
  EXPECT_THROW(BrotliDecompressOpenEnded(flushed, plain.size() - 1), CompressionException);
  EXPECT_THROW(BrotliDecompressOpenEnded(Text("\xff not brotli at all"), 1000), CompressionException);
}

// Output far beyond the input's size grows from a small first guess; the
// text form decodes the same bytes and keeps the same cap.
TEST(Brotli, OpenEndedDecodingGrowsFromSmallGuessesAndCapsExactly) {
  for (std::size_t size : {0u, 300u, 5000u, 1u << 20}) {
    const Bytes plain(size, ' ');
    // The 13 asks for spare room: the returned buffer must be able to take 13 more bytes without
    // reallocating, which the capacity check confirms.
    const Bytes flushed = BrotliCompressFlushed(plain, CompressionLevel::Fastest, 13);
    EXPECT_GE(flushed.capacity(), flushed.size() + 13) << size;
    EXPECT_TRUE(BrotliDecompressOpenEnded(flushed, size) == plain) << size;
    // Starts non-empty to show that decoding replaces the old text instead of appending to it; for
    // size 0 the string must end up empty.
    std::string text = "old";
    BrotliDecompressOpenEnded(flushed, size, text);
    EXPECT_EQ(text, std::string(size, ' ')) << size;
    // For size 0 the unsigned size - 1 would wrap round to a huge cap, and nothing would be
    // thrown.
    if (size > 0) {
      EXPECT_THROW(BrotliDecompressOpenEnded(flushed, size - 1, text), CompressionException) << size;
    }
  }
}

TEST(Zip, WriteThenReadKeepsOrderNamesAndContent) {
  ZipWriter writer;
  // AddDirectory is given "dir", but the entry reads back as "dir/", and that stored form is what
  // marks the expected name below.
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
  // The cap applies to a single read: the entry holds 50000 bytes, so a cap of 100 refuses it
  // although the same entry was read in full just above.
  EXPECT_THROW(reader.Read(3, 100), CompressionException);
}

TEST(Zip, RejectsNonArchives) {
  EXPECT_THROW(ZipReader::FromBytes(Text("plain text, not a zip")), CompressionException);
  // A file that cannot be opened is an IOException, kept apart from the CompressionException that
  // bad archive content gives.
  EXPECT_THROW(ZipReader::FromFile("/nonexistent/dir/file.zip"), core::IOException);
}

// Text without long repeats, so that a deflated entry is mostly literals and
// a flipped bit still inflates (to the wrong bytes).
Bytes Varied(std::size_t size) {
  Bytes out(size);
  std::uint32_t state = 12345;
  for (auto& byte : out) {
    // Unsigned arithmetic wraps at 32 bits, and the fixed start makes every call give the same
    // bytes, so tests can build the expected content afresh. The low bits of such a generator
    // repeat quickly, hence the shift. The first state is 3554416254, which shifted is 54236, a
    // multiple of 26, so the first byte is 'a'.
    state = state * 1103515245u + 12345u;
    byte = static_cast<std::uint8_t>('a' + (state >> 16) % 26);
  }
  return out;
}

// The process id keeps test processes running side by side apart. Within one process, calls can
// return the same path, so a file has to be finished with before the next one is written.
std::filesystem::path WriteTemporary(const Bytes& bytes) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("bc-zip-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                     std::to_string(::getpid()) + ".zip");
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before a reader opens the path.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Opens and reads every entry, from memory and from a file.
void ReadAll(const Bytes& archive, bool from_file) {
  if (!from_file) {
    const ZipReader reader = ZipReader::FromBytes(archive);
    for (std::size_t i = 0; i < reader.Entries().size(); ++i) reader.Read(i);
    return;
  }
  const auto path = WriteTemporary(archive);
  // Most callers pass archives that are meant to throw, so the file is removed on both ways out.
  // The reader lives inside the try block and is gone before either removal, and the bare throw
  // keeps the exception's type for the caller.
  try {
    const ZipReader reader = ZipReader::FromFile(path.string());
    for (std::size_t i = 0; i < reader.Entries().size(); ++i) reader.Read(i);
  } catch (...) {
    std::filesystem::remove(path);
    throw;
  }
  std::filesystem::remove(path);
}

TEST(Zip, AnEntryThatLiesIsRefusedByName) {
  using testsupport::DamagedZip;
  using testsupport::ZipDamage;
  const std::vector<std::pair<std::string, Bytes>> entries = {
      {"first.csv", Varied(300)}, {"liar.csv", Varied(2000)}, {"last.csv", Varied(300)}};
  // Control run: undamaged archives must read well, stored and deflated, or the refusals below
  // could come from the way the archive is built and not from the damage.
  for (const bool stored : {true, false}) {
    for (const bool from_file : {false, true}) {
      const Bytes untouched = DamagedZip(entries, stored, "liar.csv", ZipDamage::None);
      EXPECT_NO_THROW(ReadAll(untouched, from_file));
      EXPECT_EQ(ZipReader::FromBytes(untouched).Read(1), Varied(2000));
    }
  }
  for (const auto& c : testsupport::EveryZipDamage()) {
    for (const bool from_file : {false, true}) {
      const Bytes archive = DamagedZip(entries, c.stored, "liar.csv", c.damage);
      try {
        ReadAll(archive, from_file);
        // This failure is not fatal, so the remaining kinds of damage are still tried. An
        // exception of another type passes the handler below and fails the test.
        ADD_FAILURE() << c.label << " was read as good data";
      } catch (const CompressionException& e) {
        // The quotes are part of the search, so the message has to name the damaged entry itself,
        // not merely report that something in the archive is bad.
        EXPECT_NE(std::string(e.what()).find("'liar.csv'"), std::string::npos) << c.label << ": " << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace bc::compress
