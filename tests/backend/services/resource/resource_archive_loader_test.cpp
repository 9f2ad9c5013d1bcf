/*
 * Checks the loading of encrypted resource archives and unpacked directories as an asynchronous
 * sequence of files. A test writes its input into a folder of its own, calls LoadAsync and usually
 * lets DrainAll step through the sequence while it pumps the main thread, collecting the files and
 * the error, if any. Beyond the contents, the tests cover wrong keys, damaged entries, size
 * limits, the number of decrypt tickets and what is released when a consumer stops early. The key
 * constant and the limits are shared settings, so they must be set before loading starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "backend/services/resource/deploy_config.h"
#include "backend/services/resource/encryption.h"
#include "backend/services/resource/resource_archive_limits.h"
#include "backend/services/resource/resource_loader.h"
#include "platform/async/main_thread_context.h"
#include "platform/async/thread_pool.h"
#include "platform/compress/compress_error.h"
#include "platform/core/aggregate_exception.h"
#include "platform/core/errors.h"
#include "platform/crypto/crypto_error.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/resource_archive_fixture.h"

namespace bc::backend {
namespace {

namespace fs = std::filesystem;
using crypto::Bytes;
using testsupport::ResourceArchiveFixture;

constexpr std::string_view kConstant = "test-key-constant-0022";
constexpr std::string_view kProject = "bc-test-project";

// The content depends on the index, so files that were swapped would show: Plain(2) is a header
// line followed by "2,row-62".
std::string Plain(int i) { return "Id,StringId\n" + std::to_string(i) + ",row-" + std::to_string(i * 31) + "\n"; }

// What one enumeration delivered before it ended or failed.
struct Drained {
  // Keyed by path, so comparing two results does not depend on the order in which the files came
  // out.
  std::map<std::string, std::string> files;
  std::exception_ptr error;
};

Drained DrainAll(async::AsyncGenerator<ResourceLoader::LoadedFile>& sequence) {
  Drained drained;
  for (;;) {
    // The next step is asked for only after the previous one has completed and its file has been
    // copied.
    auto step = sequence.MoveNextAsync();
    // The sequence may need this thread to go on, so it is pumped here; simply blocking could wait
    // forever.
    if (!testsupport::PumpMainThreadUntilComplete(step)) {
      ADD_FAILURE() << "the sequence did not move on";
      return drained;
    }
    // A fault has to be checked before Result(), which would throw it. Files delivered earlier
    // stay in the returned value, so tests can look at both.
    if (step.IsFaulted()) {
      drained.error = step.Error();
      return drained;
    }
    if (!step.Result()) return drained;
    const auto& file = sequence.Current();
    // emplace does not overwrite, so a path delivered twice is reported here and not silently
    // replaced.
    EXPECT_TRUE(drained.files.emplace(file.RelativePath, std::string(file.Bytes.begin(), file.Bytes.end())).second)
        << "twice: " << file.RelativePath;
  }
}

// The error as an E, or null; it lives as long as `error` does.
template <typename E>
const E* Inner(const std::exception_ptr& error) {
  // Rethrowing a null exception_ptr is undefined, so "no error" has to be answered first. An error
  // of another type ends in the catch-all and gives null as well.
  if (!error) return nullptr;
  try {
    std::rethrow_exception(error);
  } catch (const E& e) {
    return &e;
  } catch (...) {
  }
  return nullptr;
}

std::size_t CountOpenDescriptorsOf(const fs::path& file) {
  std::size_t count = 0;
  for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // Each entry is a link to the open file. If one cannot be read, the error code form gives an
    // empty path, which matches nothing, and the count goes on.
    if (fs::read_symlink(fd.path(), error) == file) ++count;
  }
  return count;
}

std::size_t CountThreads() {
  // Linux lists one directory here for each thread of the process.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

class ArchiveLoader : public testing::Test {
 protected:
  void SetUp() override {
    async::MainThreadContext::Instance();
    ResourceKeySettings::SetConstant(std::string(kConstant));
    // The test name and the process id keep tests that run at the same time in separate folders.
    folder_ = fs::temp_directory_path() / ("bc-archive-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                           "-" + std::to_string(::getpid()));
    // Removes what an interrupted run with the same name may have left, so each test starts with
    // an empty folder.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static ResourceArchiveFixture Fixture(std::int64_t version) {
    // The version is part of the key text, so an archive made with Fixture(3) has to be saved as
    // 3.bin, or loaded with version 3 given explicitly.
    return ResourceArchiveFixture(ResourceArchiveFixture::KeyText(kProject, version, kConstant));
  }
  // Forty files of version 3, the one at `damaged` (if any) cut short.
  fs::path FortyEntries(int damaged = -1) {
    auto fixture = Fixture(3);
    for (int i = 0; i < 40; ++i) {
      const std::string name = "Data/Table" + std::to_string(i) + ".csv";
      const std::string plain = Plain(i);
      // The default of -1 matches no index, so all forty files are then whole.
      if (i == damaged) {
        fixture.AddDamaged(name, Bytes(plain.begin(), plain.end()));
      } else {
        fixture.AddText(name, plain);
      }
    }
    fixture.WriteTo(folder_ / "3.bin");
    return folder_ / "3.bin";
  }

  fs::path folder_;
};

TEST_F(ArchiveLoader, DirectoriesNestedBackslashAndEmptyEntriesComeOutWithSlashes) {
  const auto written = Fixture(3)
                           .AddDirectory("Data/")
                           .AddText("Data/ItemTable.csv", Plain(1))
                           .AddText("Sub\\StageTable.csv", Plain(2))
                           .Add("Empty.txt", {})  // deciphering it would fail: empty input is refused
                           .WriteTo(folder_ / "3.bin");
  const ResourceLoader::FromNimbrelResourceFile loader(std::string(kProject), (folder_ / "3.bin").string());
  EXPECT_EQ(loader.Version(), 3);
  EXPECT_TRUE(loader.Encrypted());

  auto sequence = loader.LoadAsync();
  const Drained drained = DrainAll(sequence);
  ASSERT_FALSE(drained.error);
  // The directory entry comes out as an item of its own without bytes, and the backslash in the
  // stored name has become a slash.
  const std::map<std::string, std::string> expected{
      {"Data/", ""}, {"Data/ItemTable.csv", Plain(1)}, {"Sub/StageTable.csv", Plain(2)}, {"Empty.txt", ""}};
  EXPECT_EQ(drained.files, expected);

  auto again = loader.LoadAsync();
  EXPECT_EQ(DrainAll(again).files, expected) << "each enumeration reads the archive anew";

  const auto info = ResourceLoader::GetCachedFileInfoAsync((folder_ / "3.bin").string());
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(info));
  // Size and hash describe the archive file as it lies on disk, so they equal what the fixture
  // reported when writing it.
  EXPECT_EQ(info.Result(), (ResourceLoader::CachedFileInfo{written.Size, written.Hash}));
  EXPECT_EQ(info.Result().Hash.size(), 44u);
}

TEST_F(ArchiveLoader, AnotherVersionsKeyFailsAndAnArchiveWithoutEntriesEndsAtOnce) {
  Fixture(3).AddText("a.csv", Plain(1)).WriteTo(folder_ / "3.bin");
  // The explicit version 4 takes the place of the 3 in the file name. The key text then differs
  // from the one used for writing, and the entry cannot be deciphered.
  auto wrong = ResourceLoader::FromNimbrelResourceFile(std::string(kProject), (folder_ / "3.bin").string(), 4, true)
                   .LoadAsync();
  const Drained failed = DrainAll(wrong);
  // A failure while deciphering reaches the consumer inside an aggregate, even when there is just
  // one.
  const auto* aggregate = Inner<core::AggregateException>(failed.error);
  ASSERT_NE(aggregate, nullptr);
  ASSERT_EQ(aggregate->InnerExceptions().size(), 1u);
  EXPECT_NE(Inner<crypto::CryptographicException>(aggregate->InnerExceptions()[0]), nullptr);

  // Only the end record: libzip writes no file for an archive without entries.
  const char end_record[22] = {'P', 'K', 5, 6};
  // The initializer leaves the other 18 bytes zero, which states no entries and no comment. The
  // length is passed explicitly because the record contains zero bytes.
  std::ofstream(folder_ / "5.bin", std::ios::binary).write(end_record, sizeof end_record);
  auto empty = ResourceLoader::FromNimbrelResourceFile(std::string(kProject), (folder_ / "5.bin").string()).LoadAsync();
  const Drained none = DrainAll(empty);
  EXPECT_FALSE(none.error);
  EXPECT_TRUE(none.files.empty());
}

TEST_F(ArchiveLoader, OneDamagedEntryOfFortyFailsAfterTheEarlierItems) {
  // Index 39 is the last entry written, so the other 39 are in front of it.
  const auto path = FortyEntries(39);
  auto sequence = ResourceLoader::FromNimbrelResourceFile(std::string(kProject), path.string()).LoadAsync();
  const Drained drained = DrainAll(sequence);

  const auto* aggregate = Inner<core::AggregateException>(drained.error);
  ASSERT_NE(aggregate, nullptr);
  ASSERT_EQ(aggregate->InnerExceptions().size(), 1u);
  EXPECT_NE(Inner<crypto::CryptographicException>(aggregate->InnerExceptions()[0]), nullptr);
  EXPECT_THAT(aggregate->what(), testing::StartsWith("One or more errors occurred. ("));
  // The error is raised at the consumer's next step, ahead of files not yet
  // taken, so how many come out before it depends on how fast the entries
  // are deciphered; those that do are whole, and the damaged one never is.
  EXPECT_LT(drained.files.size(), 40u);
  for (const auto& [name, bytes] : drained.files) {
    EXPECT_NE(name, "Data/Table39.csv");
    // "Data/Table" is ten characters long, so for "Data/Table7.csv" the rest is "7.csv" and stoi
    // reads 7. That gives the index from which the expected content is built.
    EXPECT_EQ(bytes, Plain(std::stoi(name.substr(10)))) << name;
  }
}

TEST_F(ArchiveLoader, AnyTicketCountGivesTheSameFiles) {
  const auto path = FortyEntries();
  std::map<std::string, std::string> expected;
  // Uses the same names and contents as FortyEntries, and has to stay in step with it.
  for (int i = 0; i < 40; ++i) expected.emplace("Data/Table" + std::to_string(i) + ".csv", Plain(i));
  ResourceLoader::FromNimbrelResourceFile loader(std::string(kProject), path.string());
  EXPECT_EQ(loader.DecryptTickets(), ResourceLoader::FromNimbrelResourceFile::DecryptTicketCount());
  // Zero would leave every entry waiting for a ticket; it means one.
  for (const std::size_t tickets : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
    SCOPED_TRACE(tickets);
    // The same loader is used again with another count, so the setting must take effect for the
    // next enumeration.
    loader.SetDecryptTicketCount(tickets);
    // Zero is raised to one, while 64 stays as it is although there are only 40 entries.
    EXPECT_EQ(loader.DecryptTickets(), std::max<std::size_t>(tickets, 1));
    auto sequence = loader.LoadAsync();
    const Drained drained = DrainAll(sequence);
    EXPECT_FALSE(drained.error);
    EXPECT_EQ(drained.files, expected);
  }
}

TEST_F(ArchiveLoader, StoppingAfterOneItemClosesTheArchiveAndLeavesNoWorker) {
  const auto path = FortyEntries();
  async::ThreadPool::Shared();  // its threads are not the loader's
  // Counted after the pool has started and before the loader runs, so an equal number at the end
  // means that no thread was left over.
  const std::size_t threads = CountThreads();
  {
    auto sequence = ResourceLoader::FromNimbrelResourceFile(std::string(kProject), path.string()).LoadAsync();
    auto first = sequence.MoveNextAsync();
    ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(first));
    ASSERT_TRUE(first.Result());
    // The archive is still open after the first item, so the check for zero below really observes
    // a close.
    EXPECT_EQ(CountOpenDescriptorsOf(path), 1u);
  }
  // Leaving the block destroyed the sequence in the middle of its work. The checks follow at once,
  // so the file must be closed and the worker gone by the time the destructor returns.
  EXPECT_EQ(CountOpenDescriptorsOf(path), 0u);
  EXPECT_EQ(CountThreads(), threads);
}

// Raises the plain length both headers state for `name` to `size`.
Bytes WithStatedSize(Bytes zip, const std::string& name, std::uint32_t size) {
  const auto get = [&](std::size_t at, int width) {
    // Numbers in a zip file are stored with the low byte first, here 2 or 4 bytes wide.
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(zip[at + i]) << (8 * i);
    return value;
  };
  const auto patch = [&](std::uint32_t signature, std::size_t name_length_at, std::size_t name_at,
                         std::size_t size_at) {
    // The signature alone could also occur inside file data, so the name and its length have to
    // match too. The bound keeps the name inside the archive, and the fields read and written lie
    // in front of the name.
    for (std::size_t at = 0; at + name_at + name.size() <= zip.size(); ++at) {
      if (get(at, 4) == signature && get(at + name_length_at, 2) == name.size() &&
          std::memcmp(zip.data() + at + name_at, name.data(), name.size()) == 0) {
        // Writes the low byte first: 5034 is 0x13AA and becomes AA 13 00 00.
        for (int i = 0; i < 4; ++i) zip[at + size_at + i] = static_cast<std::uint8_t>(size >> (8 * i));
        return;
      }
    }
    // FAIL() returns without a value and so compiles only in a function returning void. It works
    // in this lambda but would not in the outer function, which returns Bytes.
    FAIL() << "no header for " << name;
  };
  // In a local header the name length is at offset 26, the name at 30 and the plain size at 22.
  // The central directory record below has the same fields at 28, 46 and 24. Both are changed so
  // that they agree.
  patch(0x04034b50, 26, 30, 22);
  patch(0x02014b50, 28, 46, 24);
  return zip;
}

TEST_F(ArchiveLoader, OversizedAndShortEntriesFail) {
  // 5000 bytes are padded to 5008, the next multiple of 16, and the 16 bytes of the IV make 5024.
  // This is the size the zip entry holds, since the entries are enciphered before they are stored.
  const std::string big(5000, 'x');  // 5024 bytes enciphered
  const Bytes archive = Fixture(3).AddText("small.csv", Plain(1)).AddText("huge.csv", big).Finish();
  const Bytes lying = WithStatedSize(archive, "huge.csv", 0xC0000000u);  // 3 GiB that are never allocated
  // Ten bytes more than the entry holds, so reading ends before the stated size is reached.
  const Bytes short_read = WithStatedSize(archive, "huge.csv", 5034);
  const struct {
    const char* label;
    // The first number caps a single entry and the second the whole archive. With {1000, 1u << 30}
    // the 5024 bytes of huge.csv are too many for one entry. With {1u << 20, 4000} each entry
    // would pass, but their sum does not.
    ResourceArchiveLimits limits;
    const Bytes* bytes;
    bool at_open;  // the whole archive is refused before any entry
    const char* message;
  } cases[] = {
      {"entry above its cap", {1000, 1u << 30}, &archive, false, "exceeds the allowed size: huge.csv"},
      {"archive above its cap", {1u << 20, 4000}, &archive, true, "resource archive exceeds the allowed size"},
      {"entry stating more than its cap", {256u << 20, ~std::uint64_t{0}}, &lying, false,
       "exceeds the allowed size: huge.csv"},
      {"archive stating more than its cap", {}, &lying, true, "resource archive exceeds the allowed size"},
      {"entry shorter than it states", {}, &short_read, false, "zip entry 'huge.csv' is damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The limits are shared and stay set after a load. Rows with {} go back to the defaults, and
    // since the last row is one of them, later tests find the defaults.
    ResourceArchiveLimits::Set(c.limits);
    const auto path = folder_ / "3.bin";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.bytes->data()), static_cast<std::streamsize>(c.bytes->size()));
    auto sequence = ResourceLoader::FromNimbrelResourceFile(std::string(kProject), path.string()).LoadAsync();
    const Drained drained = DrainAll(sequence);
    ASSERT_TRUE(drained.error);
    const compress::CompressionException* refused = nullptr;
    // A refusal of the whole archive arrives as it is, before any file. A refusal of one entry
    // arrives inside an aggregate, and small.csv may or may not have been delivered before it.
    if (c.at_open) {
      refused = Inner<compress::CompressionException>(drained.error);
      EXPECT_TRUE(drained.files.empty());
    } else if (const auto* aggregate = Inner<core::AggregateException>(drained.error)) {
      ASSERT_EQ(aggregate->InnerExceptions().size(), 1u);
      refused = Inner<compress::CompressionException>(aggregate->InnerExceptions()[0]);
    }
    ASSERT_NE(refused, nullptr);
    EXPECT_THAT(refused->what(), testing::HasSubstr(c.message));
    EXPECT_EQ(drained.files.count("huge.csv"), 0u);
  }
}

TEST_F(ArchiveLoader, VersionComesFromTheFileStem) {
  // The whole stem must be a number: "3a" and a leading space are refused and not read as 3. An
  // extension is not needed, as "/cache/7" shows.
  const struct {
    const char* path;
    std::optional<std::int64_t> version;
  } cases[] = {
      {"/cache/Tables/3.bin", 3}, {"12.bin", 12}, {"/cache/7", 7},          {"/cache/latest.bin", std::nullopt},
      {"/cache/3a.bin", std::nullopt}, {"/cache/.bin", std::nullopt}, {"/cache/ 3.bin", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.version) {
      EXPECT_EQ(ResourceLoader::FromNimbrelResourceFile("p", c.path).Version(), *c.version);
    } else {
      // The error comes from making the loader, before any file is touched.
      EXPECT_THROW((void)ResourceLoader::FromNimbrelResourceFile("p", c.path), core::FormatException);
    }
  }
  EXPECT_FALSE(ResourceLoader::FromNimbrelResourceFile("p", "/x/3.bin", 3, false).Encrypted());
}

TEST_F(ArchiveLoader, MissingFilesAndDirectories) {
  // Making the loader and calling LoadAsync succeed without the file; its absence shows when the
  // sequence is stepped.
  auto archive = ResourceLoader::FromNimbrelResourceFile("p", (folder_ / "9.bin").string()).LoadAsync();
  EXPECT_NE(Inner<core::FileNotFoundException>(DrainAll(archive).error), nullptr);

  auto directory = ResourceLoader::FromSpecifiedDirectory((folder_ / "none").string()).LoadAsync();
  EXPECT_NE(Inner<core::DirectoryNotFoundException>(DrainAll(directory).error), nullptr);

  const auto info = ResourceLoader::GetCachedFileInfoAsync((folder_ / "9.bin").string());
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(info));
  // Asking about a file that is not there is no error: the result has size zero and no hash.
  EXPECT_EQ(info.Result(), (ResourceLoader::CachedFileInfo{0, ""}));
}

TEST_F(ArchiveLoader, AnUnpackedDirectoryGivesEveryFileBelowItAsItIs) {
  fs::create_directories(folder_ / "Tables/sub");
  // These streams are temporaries that close at the end of their statement, so the contents are on
  // disk before loading starts.
  std::ofstream(folder_ / "Tables/ItemTable.csv") << Plain(1);
  std::ofstream(folder_ / "Tables/sub/StageTable.csv") << Plain(2);
  std::ofstream(folder_ / "Tables/sub/empty.txt");
  auto sequence = ResourceLoader::FromSpecifiedDirectory((folder_ / "Tables").string()).LoadAsync();
  const Drained drained = DrainAll(sequence);
  EXPECT_FALSE(drained.error);
  // Paths are relative to the given directory, so "Tables" does not appear in them. The folder
  // "sub" gives no item of its own, unlike a directory entry in an archive.
  EXPECT_EQ(drained.files, (std::map<std::string, std::string>{
                               {"ItemTable.csv", Plain(1)}, {"sub/StageTable.csv", Plain(2)}, {"sub/empty.txt", ""}}));
}

TEST(ResourceCommonNames, BucketAndArchiveObjects) {
  EXPECT_EQ(ResourceCommon::GetBucketName("proj-1"), "nimbrel-proj-1");
  EXPECT_EQ(ResourceCommon::GetBucketUrl("proj-1"), "gs://nimbrel-proj-1");
  EXPECT_EQ(ResourceCommon::GetFileName(12), "12.zip");
  // The remote path ends in the name that GetFileName gives for the version, placed below the
  // category.
  EXPECT_EQ(ResourceCommon::GetRemotePath("Tables", 12), "Resources/encrypt/Tables/12.zip");
}

}  // namespace
}  // namespace bc::backend
