/*
 * Checks the on-disk form of the cached word list: eight big-endian bytes of ticks, then the body.
 * The tests write files by hand as well as through Save, so that Load is also tried on content
 * Save would not produce.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/errors.h"
#include "support/ban_word/common_word_cache.h"
#include "tests/support/ban_word/ban_word_test_support.h"

namespace bc::support::ban_word {
namespace {

using testing::TemporaryDirectory;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(CommonWordCache, StoresTicksBigEndianThenTheBody) {
  TemporaryDirectory directory;
  // The "sub" folder does not exist yet, so Save has to create it.
  const CommonWordCache cache(directory.Path() / "sub" / CommonWordCache::FileName);
  CommonWordCache::Model model;
  model.LastUpdatedAt = core::DateTime::Create(2024, 1, 1, 0, 0, 0, 0, core::DateTimeKind::Utc);
  model.Body = {1, 2, 3};
  cache.Save(model);

  EXPECT_EQ(ReadFile(cache.FilePath()), (Bytes{0x08, 0xDC, 0x0A, 0x5C, 0x99, 0x00, 0xC0, 0x00, 1, 2, 3}));
  // A leftover temporary file would mean that the save did not finish its last step.
  EXPECT_FALSE(std::filesystem::exists(cache.FilePath().string() + ".tmp"));
  const auto loaded = cache.Load();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->LastUpdatedAt.Ticks(), 638396640000000000);
  EXPECT_EQ(loaded->Body, model.Body);
}

TEST(CommonWordCache, ShortOrMissingFilesAreNoCacheAndBadStampsRaise) {
  TemporaryDirectory directory;
  const CommonWordCache cache(directory.Path() / CommonWordCache::FileName);
  EXPECT_FALSE(cache.Load().has_value());
  // Eight bytes hold a stamp but no body, which counts as no cache and not as an error.
  WriteFile(cache.FilePath(), Bytes{0x08, 0xDC, 0x0A, 0x5C, 0x99, 0x00, 0xC0, 0x00});
  EXPECT_FALSE(cache.Load().has_value());

  WriteFile(cache.FilePath(), Bytes{0x80, 0, 0, 0, 0, 0, 0, 0, 1});  // negative ticks
  EXPECT_THROW(cache.Load(), core::FormatException);
  // These ticks are one more than the last valid value, 0x2BCA2875F4373FFF, so the upper bound is
  // tested right at its edge.
  WriteFile(cache.FilePath(), Bytes{0x2B, 0xCA, 0x28, 0x75, 0xF4, 0x37, 0x40, 0x00, 1});  // after 9999
  EXPECT_THROW(cache.Load(), core::FormatException);

  cache.Delete();
  EXPECT_FALSE(std::filesystem::exists(cache.FilePath()));
  // Deleting a file that is already gone must do nothing.
  cache.Delete();
}

TEST(CommonWordCache, ModelHashIsTheBodysFirstTwentyBytes) {
  CommonWordCache::Model model;
  EXPECT_EQ(model.LastUpdatedAt, core::DateTime::UnixEpoch());
  EXPECT_TRUE(model.Hash().empty());
  model.Body = testing::Body({u"a"}, {});
  // Hash() is called once for each end of the range, which works only because both results are
  // views into the same Body.
  EXPECT_EQ(Bytes(model.Hash().begin(), model.Hash().end()), Bytes(model.Body.begin(), model.Body.begin() + 20));
}

}  // namespace
}  // namespace bc::support::ban_word
