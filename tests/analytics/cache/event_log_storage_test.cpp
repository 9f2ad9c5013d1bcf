/*
 * Tests the event cache from the file format up to the save loop, on a real temporary directory
 * with a manual clock. Events go through the storage and its codec, while two tests drive
 * LocalStorage directly with small byte payloads. Checks compare the storage's own count with the
 * files on disk, as the two must agree after saves, loads and deletions.
 */
#include "analytics/cache/event_log_storage.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "analytics/cache/local_storage.h"
#include "platform/async/task.h"
#include "tests/analytics/cache/event_cache_fixture.h"

namespace bc::analytics {
namespace {

using testing_support::EventCacheTest;
using testing_support::kTestIv;
using testing_support::kTestKey;
using testing_support::SampleEvent;

// Does not wait: the task must be complete on return. Result throws for a failed task, which then
// fails the test.
template <typename T>
T Await(const async::Task<T>& task) {
  EXPECT_TRUE(task.IsCompleted()) << "file work finishes without waiting for anything";
  return task.Result();
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file format read with the libraries themselves, not with the codec.
std::string DecodeWithOpenSslAndZlib(const std::vector<std::uint8_t>& file) {
  // One spare AES block, since OpenSSL asks for room for the input plus a block when decrypting.
  std::vector<std::uint8_t> compressed(file.size() + 16);
  int written = 0;
  int last = 0;
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EXPECT_EQ(EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(kTestKey),
                               reinterpret_cast<const unsigned char*>(kTestIv)),
            1);
  EXPECT_EQ(EVP_DecryptUpdate(context, compressed.data(), &written, file.data(), static_cast<int>(file.size())), 1);
  // Checks the padding and writes the last bytes behind those already written; a wrong key or IV
  // length of data would normally show up here.
  EXPECT_EQ(EVP_DecryptFinal_ex(context, compressed.data() + written, &last), 1);
  EVP_CIPHER_CTX_free(context);
  compressed.resize(static_cast<std::size_t>(written + last));

  std::string text(64 * 1024, '\0');
  z_stream stream{};
  EXPECT_EQ(inflateInit2(&stream, 16 + MAX_WBITS), Z_OK);  // gzip wrapper
  stream.next_in = compressed.data();
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = reinterpret_cast<Bytef*>(text.data());
  stream.avail_out = static_cast<uInt>(text.size());
  // Z_STREAM_END in a single call means that the whole text fitted into the 64 KiB buffer and that
  // the gzip trailer matched.
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  text.resize(stream.total_out);
  inflateEnd(&stream);
  return text;
}

// The JSON is compared as text, so field order and number format are part of what is fixed here,
// not just the values.
TEST_F(EventCacheTest, AFileIsTheEventsOrderedJsonGzippedThenEncipheredAndDecodesToPlainValues) {
  auto storage = MakeStorage();
  const auto event = SampleEvent();
  Await(storage->SaveEventLogAsync(event));
  ASSERT_EQ(storage->LogFileCount(), 1);

  const auto entry = *std::filesystem::directory_iterator(CacheDirectory());
  // The test clock's first reading adds 0 ms, so the name carries exactly the start time; 28
  // characters of time and 6 digits make the 34 checked next.
  EXPECT_EQ(entry.path().filename().string().substr(0, 28), "2026-12-29T10:59:58.1230000Z") << "then six digits";
  EXPECT_EQ(entry.path().filename().string().size(), 34u);
  EXPECT_EQ(DecodeWithOpenSslAndZlib(ReadFile(entry.path())),
            R"({"EventName":"match_start","ParamList":[{"name":"wave_info","value":3},{"name":"ratio","value":0.25},)"
            R"({"name":"tags","value":["a",true]},{"name":"network_status","value":1},)"
            R"({"name":"event_sequence","value":7}],)"
            R"("ItemTraceList":[{"label":"gold","id":1,"type":2,"before":100,"after":90}],)"
            R"("Config":{"GameId":1,"Env":"dev","SenderType":2,"LogApiVersion":"1.1.0"},)"
            R"("UserProperty":{"UserId":"A1","Version":"1.0.0","Os":"EDITOR","Country":"KR",)"
            R"("Time":1798541998123000,"Uuid":"uuid-1","SessionId":"s-1","SessionTime":4200,"Device":"Test Phone"},)"
            R"("LoggerOptions":4})");

  // Loading also consumes: the file is gone and the count is back at 0 afterwards.
  const auto loaded = Await(storage->LoadEventLogAsync());
  EXPECT_EQ(storage->LogFileCount(), 0);
  EXPECT_EQ(FilesOnDisk(), 0u);
  // JSON does not record an integer's width, so the three int32 parameters need adjusting; the
  // fraction and the list of a string and a boolean come back unchanged.
  auto expected = event;
  // Whole numbers come back as 64-bit integers.
  expected.ParamList[0].value = EventValue(std::int64_t{3});
  expected.ParamList[3].value = EventValue(std::int64_t{1});
  expected.ParamList[4].value = EventValue(std::int64_t{7});
  EXPECT_EQ(loaded, expected);
}

TEST(GameEventDataSerializer, KeyAndIvLengthsAreCountedInUtf8Bytes) {
  constexpr const char* kKeyMessage = "Invalid key length. Key must be 128, 192, or 256 bits long.";
  constexpr const char* kIvMessage = "Invalid IV length. IV must be 128 bits long.";
  const std::string key31(31, 'k');
  const std::string iv15(15, 'i');
  struct Case {
    std::string key;
    std::string iv;
    const char* message;  // none: accepted
  };
  // With the 32-byte test key, the accepted rows cover all three AES key sizes. The two-byte
  // letter decides the last rows: 14 + 2 = 16 bytes passes, 15 + 2 = 17 does not.
  const Case cases[] = {
      {key31, kTestIv, kKeyMessage},
      {kTestKey, iv15, kIvMessage},
      {std::string(16, 'k'), kTestIv, nullptr},
      {std::string(24, 'k'), kTestIv, nullptr},
      // 15 characters, 16 bytes: the cipher takes bytes, so this is a valid IV ...
      {kTestKey, iv15.substr(1) + "\xC3\xA9", nullptr},
      // ... and 16 characters of 17 bytes is not.
      {kTestKey, iv15 + "\xC3\xA9", kIvMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.size());
    SCOPED_TRACE(c.iv.size());
    try {
      GameEventDataSerializer codec(c.key, c.iv);
      // Reached when the constructor accepted the pair, so a row that expects a message fails
      // here.
      EXPECT_EQ(c.message, nullptr);
    } catch (const core::ArgumentException& e) {
      // ASSERT leaves the test at once, before the null message could be passed to find.
      ASSERT_NE(c.message, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(EventCacheTest, TheSaveLoopWritesAtMost127PerRunAndTheRestWaitForTheNextRequest) {
  auto storage = MakeStorage();
  for (int i = 0; i < 200; ++i) storage->ScheduleEventLogSave(SampleEvent("e" + std::to_string(i)));
  // Waiting for the log line as well as the count makes sure that the run has ended and is not
  // merely between two files.
  AdvanceUntil([&] { return storage->LogFileCount() == 127 && log_.Contains("Finish loop"); });
  // A further minute without a request must change nothing: 200 - 127 = 73 events stay queued.
  clock_->Advance(std::chrono::seconds(60));
  EXPECT_EQ(storage->LogFileCount(), 127);
  EXPECT_EQ(FilesOnDisk(), 127u);
  EXPECT_EQ(storage->QueuedCount(), 73u);

  // One new request restarts the loop. The 73 left over and this one make 74, which fits into a
  // single run, and 127 + 74 = 201 files.
  storage->ScheduleEventLogSave(SampleEvent("late"));
  AdvanceUntil([&] { return storage->QueuedCount() == 0; });
  clock_->Advance(EventLogStorage::kPause);
  EXPECT_EQ(storage->LogFileCount(), 201);
  EXPECT_EQ(MakeStorage(), storage) << "one storage per directory";
}

TEST_F(EventCacheTest, ALimitedDirectoryDeletesFirstListedFilesAndASameNameSaveReplaces) {
  LocalStorage files(3, CacheDirectory());
  for (const char* name : {"a", "b", "c", "d"}) Await(files.SaveAsync(name, {1, 2, 3}));
  EXPECT_EQ(files.CurrentFileCount(), 3);
  EXPECT_EQ(FilesOnDisk(), 3u);
  // The order of a directory listing is unspecified, so the test asks which files are left instead
  // of assuming that "a" was deleted.
  const auto survivor = std::filesystem::directory_iterator(CacheDirectory())->path().filename().string();
  // At the limit of 3, a save under an existing name must neither raise the count nor push out
  // another file.
  Await(files.SaveAsync(survivor, {9}));
  EXPECT_EQ(files.CurrentFileCount(), 3);
  EXPECT_EQ(ReadFile(CacheDirectory() / survivor), std::vector<std::uint8_t>{9});
}

TEST_F(EventCacheTest, EveryFileIsTakenOnceAlsoThoseSavedWhileTheListingIsOpen) {
  LocalStorage files(LocalStorage::kDefaultFileLimit, CacheDirectory());
  for (std::uint8_t i = 0; i < 3; ++i) Await(files.SaveAsync("early-" + std::to_string(i), {i}));
  // The first dequeue opens the listing, so the files saved next arrive while it is in use. The
  // single byte in each file identifies it.
  std::vector<std::uint8_t> taken{Await(files.DequeueAsync()).at(0)};
  for (std::uint8_t i = 3; i < 6; ++i) Await(files.SaveAsync("late-" + std::to_string(i), {i}));
  while (files.HasLoadableData()) taken.push_back(Await(files.DequeueAsync()).at(0));
  // Sorted because files come in listing order, which is unspecified; a lost file or one taken
  // twice would still show.
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(taken, (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(FilesOnDisk(), 0u);
}

TEST_F(EventCacheTest, LeftoversAndBadFilesNeverBlockTheCache) {
  std::filesystem::create_directories(CacheDirectory());
  std::ofstream(CacheDirectory() / "half-written.7.tmp") << "x";
  std::ofstream(CacheDirectory() / "garbage") << "not an enciphered event";
  {
    std::ofstream big(CacheDirectory() / "too-big", std::ios::binary);
    // One byte over the limit, the smallest size that must be refused.
    big << std::string(LocalStorage::kMaxFileBytes + 1, 'z');
  }
  auto storage = MakeStorage();
  // The two are "garbage" and "too-big"; the .tmp file was removed when the storage was made.
  EXPECT_EQ(storage->LogFileCount(), 2) << "temporary files are removed, not counted";
  EXPECT_EQ(FilesOnDisk(), 2u);
  Await(storage->SaveEventLogAsync(SampleEvent("good")));

  // Each bad file costs one failed load, is deleted and uncounted; the good
  // event still comes out.
  std::vector<std::string> loaded;
  std::vector<std::string> failures;
  // Three files, three loads. The good one may come at any turn, so results and failures are
  // collected apart and compared after the loop.
  for (int i = 0; i < 3; ++i) {
    auto load = storage->LoadEventLogAsync();
    ASSERT_TRUE(load.IsCompleted());
    if (load.IsCompletedSuccessfully()) {
      loaded.push_back(load.Result().EventName);
    } else {
      try {
        // Rethrows the load's error. Another exception type than IOException would escape and fail
        // the test.
        load.Result();
      } catch (const core::IOException& e) {
        failures.emplace_back(e.what());
      }
    }
  }
  EXPECT_EQ(loaded, std::vector<std::string>{"good"});
  EXPECT_EQ(failures.size(), 2u);
  EXPECT_TRUE(std::any_of(failures.begin(), failures.end(), [](const std::string& f) {
    return f.find("too-big is larger than 1048576 bytes; the file is deleted.") != std::string::npos;
  }));
  EXPECT_EQ(storage->LogFileCount(), 0);
  EXPECT_EQ(FilesOnDisk(), 0u);

  // Files taken from outside: the count comes back to 0 instead of failing every run.
  Await(storage->SaveEventLogAsync(SampleEvent("removed")));
  // The storage still counts one file here, while the directory is recreated empty.
  std::filesystem::remove_all(CacheDirectory());
  std::filesystem::create_directories(CacheDirectory());
  auto missing = storage->LoadEventLogAsync();
  ASSERT_TRUE(missing.IsFaulted());
  EXPECT_THROW(missing.Result(), core::FileNotFoundException);
  // The failed load has corrected the count, so callers are not told again of a file that is gone.
  EXPECT_FALSE(storage->HasReadableLogFile());
}

}  // namespace
}  // namespace bc::analytics
