/*
 * Downloads objects from a fake storage server into a folder of the test's own, and checks how
 * object names, bucket addresses and file URIs are turned into URLs and paths or refused. The
 * fixture points the process-wide settings at the fake; a test then puts an object there, starts a
 * download with Get, and pumps the main thread with Finish before it looks at the task and the
 * file. Failures come out of the task, while a bad bucket address or object name throws at the
 * call.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/sdk/cloud/cloud_storage.h"
#include "platform/sdk/cloud/http_cloud_sdk.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/storage_fake.h"

namespace bc::sdk::cloud {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBucket = "nimbrel-p1";
constexpr const char* kObject = "Resources/encrypt/Tables/3.zip";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "file://" and the path with its spaces escaped, as the resource cache names its destinations.
std::string FileUri(const fs::path& path) {
  std::string uri = "file://";
  for (char c : path.string()) uri += c == ' ' ? std::string("%20") : std::string(1, c);
  return uri;
}

class CloudStorageTest : public ::testing::Test {
 protected:
  // The test name and process id keep parallel runs apart, and the spaces make each destination
  // under the folder depend on the URI's escapes being undone.
  CloudStorageTest()
      : folder_(fs::temp_directory_path() /
                ("bc storage " + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + " " +
                 std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    CloudSettings settings;
    settings.ProjectId = "p1";
    // The extra slash is deliberate: the URLs expected below have a single slash after the base
    // address.
    settings.StorageBaseUrl = fake_.BaseAddress() + "/";
    CloudSdk::SetSettings(settings);
  }
  ~CloudStorageTest() override {
    // The overload with an error code does not throw on a failed removal, which in a destructor
    // would end the process.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  async::Task<void> Get(const std::string& object, const fs::path& file, async::CancellationToken token = {}) {
    auto reference = CloudApp::DefaultInstance().Storage("gs://nimbrel-p1").Reference(object);
    // The callback holds the fixture, so a test must finish its task before it returns. It also
    // shares progress_ with the test body, hence the lock on both sides.
    auto progress = [this](std::int64_t bytes, std::int64_t total) {
      std::lock_guard lock(mutex_);
      progress_.emplace_back(bytes, total);
    };
    return reference.GetFileAsync(FileUri(file), progress, std::move(token));
  }

  // A failed ASSERT leaves only this helper, not the test that called it, so tests still check the
  // task's state themselves.
  static void Finish(const async::Task<void>& task) { ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(task)); }

  // The SDK's code of the failure, -1 for another error.
  static int CloudCodeOf(const async::Task<void>& task) {
    try {
      task.Result();
    } catch (const CloudException& error) {
      return error.ErrorCode();
    } catch (...) {
    }
    return -1;
  }

  fs::path folder_;
  testsupport::StorageFake fake_;
  std::mutex mutex_;
  std::vector<std::pair<std::int64_t, std::int64_t>> progress_;
};

TEST_F(CloudStorageTest, DownloadsTheBucketsObjectIntoTheFileOfTheUriReportingProgressToTheTotal) {
  // 153600 bytes are enough to arrive in several pieces: at least three reports are expected, the
  // last one with both numbers at 153600.
  const std::string archive(150 * 1024, 'z');
  fake_.Put(kBucket, kObject, archive);
  const auto file = folder_ / "Tables" / "3.zip";
  fs::create_directories(file.parent_path());
  auto task = Get(kObject, file);
  Finish(task);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(ReadFile(file), archive);
  EXPECT_EQ(fake_.GetCount(kBucket, kObject), 1);
  std::lock_guard lock(mutex_);
  ASSERT_GE(progress_.size(), 3u);
  const std::pair<std::int64_t, std::int64_t> whole{150 * 1024, 150 * 1024};
  EXPECT_EQ(progress_.back(), whole);
}

TEST_F(CloudStorageTest, AMissingOrTruncatedObjectFailsWithItsCodeAndLeavesNoFile) {
  fake_.Put(kBucket, "cut.zip", std::string(100 * 1024, 'c'));
  // The object stops after 1000 of its 102400 bytes. There is no error status to pass on, so the
  // code is 0, and the part that did arrive must not stay behind as a file.
  fake_.TruncateAfter(kBucket, "cut.zip", 1000);
  const struct {
    const char* object;
    int code;
  } cases[] = {{"absent.zip", 404}, {"cut.zip", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    auto task = Get(c.object, folder_ / c.object);
    Finish(task);
    EXPECT_EQ(CloudCodeOf(task), c.code);
    EXPECT_FALSE(fs::exists(folder_ / c.object));
  }
}

TEST_F(CloudStorageTest, CancellingTheTokenEndsAHeldDownloadCanceled) {
  fake_.Put(kBucket, kObject, "bytes");
  fake_.Hold(kBucket, kObject);
  async::CancellationTokenSource source;
  auto task = Get(kObject, folder_ / "3.zip", source.Token());
  // Waits until the request is held at the fake, so the cancel meets a running download and not
  // one that has yet to start.
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return fake_.HeldCount(kBucket, kObject) == 1; }));
  EXPECT_FALSE(task.IsCompleted());
  source.Cancel();
  Finish(task);
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_FALSE(fs::exists(folder_ / "3.zip"));
  // Released only after the checks, so nothing but the token can have ended the task.
  fake_.Release(kBucket, kObject);
}

TEST_F(CloudStorageTest, AnObjectPathIsOneSegmentWhateverItHolds) {
  // A slash in a name becomes %2F, so "../x" cannot climb out of the bucket. A percent sign is
  // escaped too: "a%2Fb" becomes a%252Fb and stays distinct from "a/b", which gives a%2Fb.
  const struct {
    const char* path;
    const char* url_tail;
  } cases[] = {
      {"Resources/encrypt/Tables/3.zip", "/nimbrel-p1/Resources%2Fencrypt%2FTables%2F3.zip"},
      {"../x", "/nimbrel-p1/..%2Fx"},
      {"a%2Fb", "/nimbrel-p1/a%252Fb"},
      {"a b?c#d", "/nimbrel-p1/a%20b%3Fc%23d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(StorageObjectUrl(CloudSdk::Settings(), kBucket, c.path), fake_.BaseAddress() + c.url_tail);
    // The fake reads the object name back from the one segment.
    fake_.Put(kBucket, c.path, c.path);
    // The cases share one destination, so from the second on a download must also replace the
    // content that is already there.
    const auto file = folder_ / "object.bin";
    auto task = Get(c.path, file);
    Finish(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(ReadFile(file), c.path);
    EXPECT_EQ(fake_.GetCount(kBucket, c.path), 1);
  }
  // Escaping cannot help these: dots stay as they are and would be read as path steps, and an
  // empty name leaves no segment.
  for (const char* refused : {"", ".", ".."}) {
    EXPECT_THROW(StorageObjectUrl(CloudSdk::Settings(), kBucket, refused), core::ArgumentException) << refused;
  }
}

TEST_F(CloudStorageTest, BucketAddressesOtherThanGsAreRefused) {
  EXPECT_EQ(CloudApp::DefaultInstance().Storage("gs://nimbrel-p1").Bucket(), "nimbrel-p1");
  for (const char* url : {"nimbrel-p1", "https://nimbrel-p1", "gs://", "gs://a/b", "gs://.."}) {
    EXPECT_THROW(CloudApp::DefaultInstance().Storage(url), core::ArgumentException) << url;
  }
}

TEST_F(CloudStorageTest, OnlyAPlainLocalFileUriNamesTheDestination) {
  EXPECT_EQ(LocalPathOfFileUri("file:///tmp/a%20b/3.zip"), fs::path("/tmp/a b/3.zip"));
  // Refused are a missing or different scheme, a host, parent steps whether plain or escaped, an
  // escaped slash or NUL, an empty segment, a query, and a URI that names no file.
  for (const char* uri : {"/tmp/3.zip", "tmp/3.zip", "http://127.0.0.1/3.zip", "file://host/tmp/3.zip",
                          "file:///tmp/../etc/3.zip", "file:///tmp/%2E%2E/3.zip", "file:///tmp/..%2F3.zip",
                          "file:///tmp/a%00b", "file:///tmp//3.zip", "file:///tmp/3.zip?x", "file:///", "file:"}) {
    EXPECT_THROW(LocalPathOfFileUri(uri), core::ArgumentException) << uri;
  }
  fake_.Put(kBucket, kObject, "bytes");
  // A bad destination does not throw from GetFileAsync but fails its task, and the zero count
  // shows that nothing was requested first.
  auto task = CloudApp::DefaultInstance().Storage("gs://nimbrel-p1").Reference(kObject).GetFileAsync("/tmp/3.zip");
  Finish(task);
  EXPECT_THROW(task.Result(), core::ArgumentException);
  EXPECT_EQ(fake_.GetCount(kBucket, kObject), 0);
}

}  // namespace
}  // namespace bc::sdk::cloud
