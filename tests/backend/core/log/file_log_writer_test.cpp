/*
 * Checks how log lines reach files whose names carry the hour or day of the event. Write picks the
 * file from the event's timestamp, makes the directory when needed and reports failures to an
 * error stream instead of throwing. DisposeAsync closes the writer; its task may need the main
 * thread, so the tests pump it through Finish before reading the final files. Each test has its
 * own directory and error stream.
 */
#include "backend/core/log/file_log_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/core/log/logger.h"
#include "platform/core/errors.h"
#include "support/time/time_zones.h"
#include "testsupport/main_thread_pump.h"

namespace bc::backend {
namespace {

namespace fs = std::filesystem;
using core::DateTime;
using core::DateTimeKind;
using core::TimeSpan;

class MessageFormatter : public ILogFormatter {
 public:
  std::string ToString(const LogEvent& e) const override { return e.message; }
};

LogEvent At(const DateTime& utc, std::string message) {
  LogEvent e;
  e.timestamp = utc;
  e.message = std::move(message);
  return e;
}

// Takes day, hour and smaller parts within one fixed month, so a test shows only what matters to
// the rollover.
DateTime Utc(int d, int h, int mi = 0, int s = 0, int ms = 0) {
  return DateTime::Create(2026, 12, d, h, mi, s, ms, DateTimeKind::Utc);
}

// A file that can't be opened reads as an empty string, so a missing log fails as a content
// mismatch.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Disposal resumes on the main thread (the test thread), as the writes' callers would.
bool Finish(const async::Task<void>& task) { return testsupport::PumpMainThreadUntilComplete(task); }

struct FileLogWriterTest : ::testing::Test {
  fs::path root;
  std::ostringstream errors;

  FileLogWriterTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep parallel runs apart; leftovers are removed because the writer
    // appends to existing files.
    root = fs::temp_directory_path() / ("file_log_writer_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(root);
    // The zone is process-wide, so each test starts from UTC even after one that changed it.
    support::time::SetLocalZone(TimeSpan::Zero());
  }
  ~FileLogWriterTest() override { fs::remove_all(root); }

  std::shared_ptr<FileLogWriter> Writer(const RollingInterval& interval, const fs::path& directory) {
    return std::make_shared<FileLogWriter>(std::make_shared<MessageFormatter>(), interval, directory, "app_", ".log",
                                           errors);
  }
};

TEST_F(FileLogWriterTest, HourlyFilesRollOverInAMadeDirectory) {
  const fs::path dir = root / "logs" / "sub";
  auto writer = Writer(RollingInterval::Hour(), dir);
  // The last millisecond of the hour still belongs to file 10; 11:00 sharp, written next, opens
  // file 11.
  writer->Write(At(Utc(18, 10, 59, 59, 999), "last of ten"));
  // With a free lock the line is on disk when Write returns.
  EXPECT_EQ(ReadFile(dir / "app_20261218_10.log"), "last of ten\n");
  writer->Write(At(Utc(18, 11), "first of eleven"));
  writer->Write(At(Utc(18, 11, 30), "second of eleven"));
  ASSERT_TRUE(Finish(writer->DisposeAsync()));

  EXPECT_EQ(ReadFile(dir / "app_20261218_10.log"), "last of ten\n");
  EXPECT_EQ(ReadFile(dir / "app_20261218_11.log"), "first of eleven\nsecond of eleven\n");
  // No third file, such as an empty or temporary one, may remain.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
  EXPECT_EQ(errors.str(), "");
}

TEST_F(FileLogWriterTest, AppendsToAnExistingFileAndDaysStartAtNineUnderUtcPlusNine) {
  // File days turn at midnight UTC, which is 09:00 in this zone. So 23:59 UTC, already 08:59 on
  // the 19th locally, still goes to the file of the 18th.
  support::time::SetLocalZone(TimeSpan::FromHours(9));
  fs::create_directories(root);
  {
    std::ofstream(root / "app_20261218.log") << "earlier run\n";
  }
  auto writer = Writer(RollingInterval::Day(), root);
  writer->Write(At(Utc(18, 23, 59), "08:59 on the 19th"));
  writer->Write(At(Utc(19, 0), "09:00 on the 19th"));
  ASSERT_TRUE(Finish(writer->DisposeAsync()));
  EXPECT_EQ(ReadFile(root / "app_20261218.log"), "earlier run\n08:59 on the 19th\n");
  EXPECT_EQ(ReadFile(root / "app_20261219.log"), "09:00 on the 19th\n");
}

TEST_F(FileLogWriterTest, ErrorsGoToTheErrorStreamAndTheWriterRecovers) {
  // A file where the directory should be.
  fs::create_directories(root);
  std::ofstream(root / "logs") << "in the way";
  auto writer = Writer(RollingInterval::Hour(), root / "logs");
  // The directory can't be made while a plain file holds its name. The caller sees no exception;
  // the line is dropped and not written later, as the final content shows.
  EXPECT_NO_THROW(writer->Write(At(Utc(18, 14), "lost")));
  EXPECT_NE(errors.str().find("IOException: Could not create the log directory"), std::string::npos) << errors.str();

  fs::remove(root / "logs");
  // The writer tries again to make the directory at this write, so an earlier failure doesn't
  // disable it for good.
  writer->Write(At(Utc(18, 14, 1), "kept"));
  ASSERT_TRUE(Finish(writer->DisposeAsync()));
  EXPECT_EQ(ReadFile(root / "logs" / "app_20261218_14.log"), "kept\n");
}

TEST_F(FileLogWriterTest, WritesAfterDisposalAreReportedNotRaised) {
  auto writer = Writer(RollingInterval::Hour(), root);
  writer->Write(At(Utc(18, 14), "before"));
  const async::Task<void> disposal = writer->DisposeAsync();
  ASSERT_TRUE(Finish(disposal));
  // A second disposal answers the first one's task, even though that has already ended.
  EXPECT_EQ(writer->DisposeAsync().StatePtr(), disposal.StatePtr());
  EXPECT_NO_THROW(writer->Write(At(Utc(18, 14, 1), "after")));
  const std::string reported = errors.str();
  // rfind from position 0 tests for a prefix. The single line end counted below shows that the
  // report is one line.
  EXPECT_EQ(reported.rfind("ObjectDisposedException: ", 0), 0u) << reported;
  EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
  EXPECT_EQ(ReadFile(root / "app_20261218_14.log"), "before\n");
}

TEST_F(FileLogWriterTest, ARootLoggersDisposalClosesTheFile) {
  auto writer = Writer(RollingInterval::Hour(), root);
  Logger::Builder builder;
  builder.AddWriter(writer);
  const std::shared_ptr<Logger> logger = builder.Build();
  // This line gets the current time, so its file name isn't known beforehand; the test only looks
  // at whether the writer was closed.
  logger->Info("through the logger");
  ASSERT_TRUE(Finish(logger->DisposeAsync()));
  // The refused write proves that the logger's disposal reached the writer it was built with.
  writer->Write(At(Utc(18, 14), "after"));
  EXPECT_EQ(errors.str().rfind("ObjectDisposedException: ", 0), 0u) << errors.str();
}

TEST_F(FileLogWriterTest, ConcurrentWritersKeepEveryLineInCallOrder) {
  auto writer = Writer(RollingInterval::Hour(), root);
  constexpr int kThreads = 4;
  constexpr int kLines = 100;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // `t` is copied because the loop changes it; the writer can be a reference since the threads
    // are joined below.
    threads.emplace_back([&writer, t] {
      for (int i = 0; i < kLines; ++i) writer->Write(At(Utc(18, 14), std::to_string(t) + ":" + std::to_string(i)));
    });
  }
  // Disposal has to wait for the joins, because a write after it would be reported as an error and
  // its line lost.
  for (auto& thread : threads) thread.join();
  ASSERT_TRUE(Finish(writer->DisposeAsync()));

  std::istringstream lines(ReadFile(root / "app_20261218_14.log"));
  // The next number expected from each thread. Threads may interleave freely, but after "2:17" the
  // next line of thread 2 must be "2:18".
  std::vector<int> next(kThreads, 0);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    const int t = std::stoi(line.substr(0, line.find(':')));
    EXPECT_EQ(std::stoi(line.substr(line.find(':') + 1)), next[t]++) << line;
    ++count;
  }
  // Catches lines missing at a thread's end, which the order check can't notice.
  EXPECT_EQ(count, kThreads * kLines);
  EXPECT_EQ(errors.str(), "");
}

// A missing formatter is a mistake in the set-up, so the constructor throws, unlike Write, which
// reports its failures.
TEST_F(FileLogWriterTest, ANullFormatterIsAnArgumentErrorNamingIt) {
  try {
    FileLogWriter writer(nullptr, RollingInterval::Hour(), root);
    ADD_FAILURE() << "no error";
  } catch (const core::ArgumentNullException& e) {
    EXPECT_STREQ(e.what(), "Value cannot be null. (Parameter 'formatter')");
  }
}

}  // namespace
}  // namespace bc::backend
