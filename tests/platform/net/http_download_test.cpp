/*
 * Downloads objects from a fake storage server into a temporary folder and checks the result, the
 * progress reports and what is left on disk. Start launches a download and returns its call handle
 * with a future, and Wait blocks on that future. A finished download must match the object byte
 * for byte, while a failed or cancelled one must leave no file. Progress callbacks and the test
 * body share state under one mutex.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <mutex>
#include <vector>

#include "platform/net/http_download.h"
#include "platform/net/io_thread.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/storage_fake.h"

namespace bc::net {
namespace {

namespace fs = std::filesystem;
constexpr auto kWait = std::chrono::seconds(10);

std::string Bytes(std::size_t count) {
  std::string bytes(count, '\0');
  // The i / 251 term shifts the pattern, so it does not simply repeat every 256 bytes: index 0
  // gives 0, but index 256 gives (1792 + 1) & 0xff = 1. Swapped or repeated pieces therefore show
  // up in a comparison.
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
  return bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HttpDownloadTest : public ::testing::Test {
 protected:
  // The test name and process id keep tests running side by side out of each other's folder.
  // Leftovers are removed first, so a file found later was made by this run.
  HttpDownloadTest()
      : folder_(fs::temp_directory_path() /
                ("bc-download-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~HttpDownloadTest() override {
    // The overload with an error code keeps a failed cleanup from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  HttpDownloadRequest Request(const std::string& object, fs::path file) const {
    HttpDownloadRequest request;
    request.url = fake_.BaseAddress() + "/bucket/" + object;
    request.file = std::move(file);
    return request;
  }

  struct Running {
    std::shared_ptr<HttpCall> call;
    std::future<HttpDownloadResult> result;
  };

  Running Start(HttpDownloadRequest request) {
    // Shared with the callback, since Start returns before the download ends and a local promise
    // would be gone by then.
    auto promise = std::make_shared<std::promise<HttpDownloadResult>>();
    auto future = promise->get_future();
    auto progress = [this](std::int64_t bytes, std::int64_t total) {
      std::lock_guard lock(mutex_);
      progress_.emplace_back(bytes, total);
      // Progress may be reported before current_ is stored below; the null check skips the cancel
      // then, and a later report makes it. Cancel runs with mutex_ held, so it must not report
      // progress on the same thread before returning.
      if (cancel_on_progress_ && current_) current_->Cancel();
    };
    auto call = DownloadHttpFile(IoThread::Shared().Context(), std::move(request), progress,
                                 [promise](HttpDownloadResult result) { promise->set_value(std::move(result)); });
    std::lock_guard lock(mutex_);
    current_ = call;
    return {std::move(call), std::move(future)};
  }

  // get empties the future, so call this once per Running.
  static HttpDownloadResult Wait(Running& running) {
    EXPECT_EQ(running.result.wait_for(kWait), std::future_status::ready);
    return running.result.get();
  }

  fs::path folder_;
  testsupport::StorageFake fake_;
  // Guards progress_, cancel_on_progress_ and current_, which the progress callback uses as well.
  std::mutex mutex_;
  std::vector<std::pair<std::int64_t, std::int64_t>> progress_;
  bool cancel_on_progress_ = false;
  std::shared_ptr<HttpCall> current_;
};

TEST_F(HttpDownloadTest, WritesTheBodyInPiecesReportingEachUpToTheAnnouncedTotal) {
  // 307217 bytes, which is four times 64 KiB plus 45073, so the size is no multiple of the read
  // buffer.
  const std::string object = Bytes(300 * 1024 + 17);
  fake_.Put("bucket", "object.bin", object);
  const auto file = folder_ / "object.bin";
  auto done = Start(Request("object.bin", file));
  const auto result = Wait(done);
  ASSERT_EQ(result.outcome, HttpOutcome::Success) << result.error;
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.bytes, object.size());
  EXPECT_EQ(ReadFile(file), object);

  std::lock_guard lock(mutex_);
  // A 64 KiB read buffer needs five pieces at least.
  ASSERT_GE(progress_.size(), 5u);
  std::int64_t previous = 0;
  for (const auto& [bytes, total] : progress_) {
    // Counts are running totals and must strictly grow, so an empty or repeated report would fail
    // here.
    EXPECT_GT(bytes, previous);
    EXPECT_EQ(total, static_cast<std::int64_t>(object.size()));
    previous = bytes;
  }
  EXPECT_EQ(progress_.back().first, static_cast<std::int64_t>(object.size()));
}

TEST_F(HttpDownloadTest, FailuresLeaveNoFile) {
  const std::string object = Bytes(200 * 1024);
  struct Case {
    const char* name;
    std::function<void(testsupport::StorageFake&)> arrange;
    fs::path file;  // relative to the folder
    HttpOutcome outcome;
    int status;
    bool file_error;
  };
  // In the truncated case the status 200 is already known when the body stops at 70 of 200 KiB, so
  // the status is kept and the partial file must go. A folder that does not exist is the one case
  // that sets file_error, which tells a disk problem from a transfer problem.
  const Case cases[] = {
      {"missing object", [](auto& fake) { fake.Remove("bucket", "object.bin"); }, "a.bin", HttpOutcome::ProtocolError,
       404, false},
      {"truncated body", [](auto& fake) { fake.TruncateAfter("bucket", "object.bin", 70 * 1024); }, "b.bin",
       HttpOutcome::DataProcessingError, 200, false},
      {"file in a missing folder", [](auto&) {}, "no/such/folder/c.bin", HttpOutcome::DataProcessingError, 200, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Putting the object back and clearing its hooks undoes the removal or truncation left by the
    // round before.
    fake_.Put("bucket", "object.bin", object);
    fake_.ClearHooks("bucket", "object.bin");
    c.arrange(fake_);
    auto done = Start(Request("object.bin", folder_ / c.file));
    const auto result = Wait(done);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.file_error, c.file_error);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(fs::exists(folder_ / c.file));
  }
}

TEST_F(HttpDownloadTest, ACancelEndsAHeldDownload) {
  fake_.Put("bucket", "object.bin", Bytes(1024));
  fake_.Hold("bucket", "object.bin");
  auto running = Start(Request("object.bin", folder_ / "held.bin"));
  // A held count of 1 means the GET has reached the server, so the cancel below strikes a request
  // that is truly waiting for its answer.
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return fake_.HeldCount("bucket", "object.bin") == 1; }));
  EXPECT_EQ(running.result.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  running.call->Cancel();
  const auto result = Wait(running);
  EXPECT_EQ(result.outcome, HttpOutcome::Cancelled);
  EXPECT_FALSE(fs::exists(folder_ / "held.bin"));
  // A late answer to the abandoned GET changes nothing.
  fake_.Release("bucket", "object.bin");
  // The count stays at 1, so the cancelled download was not tried again.
  EXPECT_EQ(fake_.GetCount("bucket", "object.bin"), 1);
}

TEST_F(HttpDownloadTest, ACancelWhileTheBodyArrivesRemovesThePartialFile) {
  fake_.Put("bucket", "large.bin", Bytes(1024 * 1024));
  {
    // Set before Start, because the progress callback reads the flag as soon as data arrives.
    std::lock_guard lock(mutex_);
    cancel_on_progress_ = true;
  }
  auto running = Start(Request("large.bin", folder_ / "large.bin"));
  const auto result = Wait(running);
  EXPECT_EQ(result.outcome, HttpOutcome::Cancelled);
  // Fewer bytes than the full 1 MiB show that the cancel took effect in the middle of the body.
  EXPECT_LT(result.bytes, 1024u * 1024u);
  EXPECT_FALSE(fs::exists(folder_ / "large.bin"));
}

}  // namespace
}  // namespace bc::net
