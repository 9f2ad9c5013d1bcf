/*
 * Follows a load through its choices: use the cached list, ask the endpoint, or fall back to a
 * stale cache when the answer is no good. A settable clock decides the age of the cache, a
 * loopback server plays the endpoint, and the cache file is the state that lasts from one load to
 * the next. Tests first write the cache and set the clock and the answer, then load, then compare
 * the words, the requests sent and the file left behind. The last tests call the downloader
 * directly, without a loader.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/device_clock.h"
#include "platform/engine/capture_sink.h"
#include "support/ban_word/ban_word_builder.h"
#include "support/ban_word/common_word_loader.h"
#include "tests/support/ban_word/ban_word_test_support.h"

namespace bc::support::ban_word {
namespace {

using testing::Body;
using testing::RunUntilDone;
using Words = std::vector<std::u16string>;

const core::DateTime kStart = core::DateTime::Create(2024, 1, 1, 0, 0, 0, 0, core::DateTimeKind::Utc);

// One hour is 36,000,000,000 ticks of 100 ns. The product is cut to whole ticks, so 167.999 hours
// lands 3.6 seconds before hour 168.
core::DateTime HoursAfterStart(double hours) {
  return kStart + core::TimeSpan(static_cast<int64_t>(hours * 36'000'000'000.0));
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

class CommonWordLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { SetNow(kStart); }
  // The clock source is global, so it is cleared here; otherwise later tests would run with a
  // frozen time.
  void TearDown() override { core::DeviceClock::SetSource(nullptr); }

  void SetNow(core::DateTime now) {
    core::DeviceClock::SetSource([now] { return now; });
  }

  // Builds a new object on each call. That is enough because the state lives in the file, which
  // the loader under test uses as well.
  CommonWordCache Cache() const { return CommonWordCache(directory_.Path() / CommonWordCache::FileName); }

  void WriteCache(core::DateTime stamp, const Bytes& body) const {
    CommonWordCache::Model model;
    model.LastUpdatedAt = stamp;
    model.Body = body;
    Cache().Save(model);
  }

  // Loads with the given period and returns the denied words, or fails with the load's error.
  async::Task<std::shared_ptr<WordPair>> Load(double hours) const {
    // Each call uses a new loader, so only the cache file can link two loads. The wait comes
    // before the return because the loader is a local object and the task is still running until
    // then.
    CommonWordLoader loader(hours, Cache(), CommonWordDownloader(server_.BaseAddress()));
    auto task = loader.LoadAsync();
    RunUntilDone(task);
    return task;
  }

  static Words DeniedOf(const async::Task<std::shared_ptr<WordPair>>& task) {
    const auto pair = task.Result();
    // A pair may come without a denied automaton, which reads as an empty list here.
    if (!pair->Denied) return {};
    return Words(pair->Denied->begin(), pair->Denied->end());
  }

  // Builds the request line expected for a cached body: the first 20 bytes of that body in hex.
  std::string HashQuery(const Bytes& body) const {
    return "GET /banwords?hash=" + BinUtils::HashToString(BinaryConvert::GetHash(body));
  }

  engine::LogCapture log_;
  testing::TemporaryDirectory directory_;
  testsupport::HttpTestServer server_;
  const Bytes old_list_ = Body({u"old"}, {});
  const Bytes new_list_ = Body({u"new"}, {u"renewal"});
};

TEST_F(CommonWordLoaderTest, AFreshCacheIsUsedWithoutARequest) {
  WriteCache(kStart, old_list_);
  // The age is just under the period, so the cache is fresh; the next test shows that exactly 168
  // hours is already stale. Using the cache must not renew its stamp, or a list in daily use would
  // never expire.
  SetNow(HoursAfterStart(167.999));
  const auto task = Load(168);
  EXPECT_EQ(DeniedOf(task), (Words{u"old"}));
  EXPECT_TRUE(testing::Targets(server_).empty());
  EXPECT_EQ(Cache().Load()->LastUpdatedAt, kStart);
}

TEST_F(CommonWordLoaderTest, AStaleCacheAsksWithItsHashAndStoresTheNewList) {
  WriteCache(kStart, old_list_);
  SetNow(HoursAfterStart(168));
  testing::AnswerGzip(server_, new_list_);
  const auto task = Load(168);
  EXPECT_EQ(DeniedOf(task), (Words{u"new"}));
  EXPECT_EQ(testing::Targets(server_), (std::vector<std::string>{HashQuery(old_list_)}));
  const auto cached = Cache().Load();
  EXPECT_EQ(cached->LastUpdatedAt, HoursAfterStart(168));
  EXPECT_EQ(cached->Body, new_list_);
}

TEST_F(CommonWordLoaderTest, AnUnchangedAnswerRewritesOnlyTheTimeStamp) {
  WriteCache(kStart, old_list_);
  SetNow(HoursAfterStart(200));
  // An empty body with status 200 means that the list behind the sent hash is still current. The
  // stamp must move to the current time all the same, or each later start would ask again.
  testing::Answer(server_, 200, "");
  const auto task = Load(168);
  EXPECT_EQ(DeniedOf(task), (Words{u"old"}));
  const auto cached = Cache().Load();
  EXPECT_EQ(cached->LastUpdatedAt, HoursAfterStart(200));
  EXPECT_EQ(cached->Body, old_list_);
}

TEST_F(CommonWordLoaderTest, WithoutAUsableCacheTheRequestCarriesAnEmptyHash) {
  struct Case {
    const char* name;
    std::optional<Bytes> file;
  };
  const std::vector<Case> cases = {
      {"no file", std::nullopt},
      {"only a time stamp", Bytes{0x08, 0xDC, 0x0A, 0x5C, 0x99, 0x00, 0xC0, 0x00}},
  };
  testing::AnswerGzip(server_, new_list_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The pass before has stored a good list, which would be fresh now and keep this pass from
    // sending a request.
    Cache().Delete();
    if (c.file) {
      // The temporary stream closes at the end of the statement, so the bytes are on disk before
      // the load reads them.
      std::ofstream(Cache().FilePath(), std::ios::binary)
          .write(reinterpret_cast<const char*>(c.file->data()), static_cast<std::streamsize>(c.file->size()));
    }
    // The server keeps the requests of earlier passes, so the check is on the growth and on the
    // last entry.
    const auto before = testing::Targets(server_).size();
    EXPECT_EQ(DeniedOf(Load(168)), (Words{u"new"}));
    ASSERT_EQ(testing::Targets(server_).size(), before + 1);
    EXPECT_EQ(testing::Targets(server_).back(), "GET /banwords?hash=");
    EXPECT_EQ(Cache().Load()->Body, new_list_);
  }
}

TEST_F(CommonWordLoaderTest, ANegativePeriodNeverTouchesTheCache) {
  WriteCache(kStart, old_list_);
  const Bytes file_before = ReadFile(Cache().FilePath());
  testing::AnswerGzip(server_, new_list_);
  // The cache is fresh at this moment, yet a negative period neither reads nor writes it.
  // Comparing the whole file covers the stamp as well as the body.
  const auto task = Load(-1);
  EXPECT_EQ(DeniedOf(task), (Words{u"new"}));
  EXPECT_EQ(testing::Targets(server_), (std::vector<std::string>{"GET /banwords?hash="}));
  EXPECT_EQ(ReadFile(Cache().FilePath()), file_before);
}

TEST_F(CommonWordLoaderTest, ACorruptCacheAloneIsDeletedAndTheListDownloaded) {
  Bytes corrupt = old_list_;
  // Cutting the tail leaves the 20 hash bytes intact. They still must not be sent: an "unchanged"
  // answer would leave the loader with no readable list. The stamp is current too, so only the
  // failed read leads to the request.
  corrupt.resize(corrupt.size() - 3);
  WriteCache(kStart, corrupt);
  testing::AnswerGzip(server_, new_list_);
  const auto task = Load(168);
  EXPECT_EQ(DeniedOf(task), (Words{u"new"}));
  EXPECT_EQ(testing::Targets(server_), (std::vector<std::string>{"GET /banwords?hash="}));
  EXPECT_EQ(Cache().Load()->Body, new_list_);
}

TEST_F(CommonWordLoaderTest, ACorruptCacheWithAFailingEndpointLeavesNoCacheBehind) {
  // The explicit length keeps the embedded zeros; without it the string would end after the first
  // byte. The leading 0x80 makes the ticks negative, so reading the stamp already fails.
  std::ofstream(Cache().FilePath(), std::ios::binary) << std::string("\x80\0\0\0\0\0\0\0garbage", 15);
  testing::Answer(server_, 503, "");
  EXPECT_EQ(testing::FailureOf(Load(168)), "DownloadFailException: 503");
  EXPECT_FALSE(std::filesystem::exists(Cache().FilePath()));
}

TEST_F(CommonWordLoaderTest, AFailedOrCorruptDownloadFallsBackToTheStaleCache) {
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  Bytes damaged = new_list_;
  // Offset 25 lies past the hash (0 to 19) and the length (20 to 23), inside the denied automaton.
  // The gzip layer therefore opens without trouble and only reading the list fails.
  damaged[25] = 0x7F;
  const Bytes damaged_gzip = BinUtils::Compress(damaged);
  const std::vector<Case> cases = {
      {"not found", 404, "missing"},
      {"not gzip", 200, "plain text"},
      {"damaged list", 200, std::string(damaged_gzip.begin(), damaged_gzip.end())},
  };
  SetNow(HoursAfterStart(500));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteCache(kStart, old_list_);
    const Bytes file_before = ReadFile(Cache().FilePath());
    testing::Answer(server_, c.status, c.body);
    // Cleared on each pass so that the count below stands for one warning per failed download.
    log_.Clear();
    EXPECT_EQ(DeniedOf(Load(168)), (Words{u"old"}));
    // Not marked as checked: the next start asks again.
    EXPECT_EQ(ReadFile(Cache().FilePath()), file_before);
    ASSERT_EQ(log_.Messages().size(), 1u);
    EXPECT_NE(log_.Messages()[0].find("VLog|WARNING|"), std::string::npos);
    EXPECT_NE(log_.Messages()[0].find("using the cached list"), std::string::npos);
  }
}

TEST_F(CommonWordLoaderTest, ACacheStampedInTheFutureIsStale) {
  // The clock stands at kStart, so the age is minus 10 hours. That is below the period but must
  // count as stale, or a wrong clock could keep a list in use for far too long. The unchanged
  // answer then pulls the stamp back to the current time.
  WriteCache(HoursAfterStart(10), old_list_);
  testing::Answer(server_, 200, "");
  EXPECT_EQ(DeniedOf(Load(168)), (Words{u"old"}));
  EXPECT_EQ(testing::Targets(server_).size(), 1u);
  EXPECT_EQ(Cache().Load()->LastUpdatedAt, kStart);
}

TEST_F(CommonWordLoaderTest, WithoutAnyListFailuresReachTheCaller) {
  testing::Answer(server_, 404, "");
  EXPECT_EQ(testing::FailureOf(Load(168)), "DownloadFailException: 404");
  EXPECT_FALSE(std::filesystem::exists(Cache().FilePath()));

  // An unchanged answer to an empty hash leaves nothing to load and caches nothing.
  testing::Answer(server_, 200, "");
  EXPECT_NE(testing::FailureOf(Load(168)), "");
  EXPECT_FALSE(std::filesystem::exists(Cache().FilePath()));
}

TEST(CommonWordDownloader, AsksTheEndpointWithTheHashInUpperCaseHex) {
  testsupport::HttpTestServer server;
  testing::Answer(server, 404, "gone");
  const auto task = CommonWordDownloader(server.BaseAddress()).GetAsync({0xAB, 0x0C, 0x01});
  RunUntilDone(task);
  EXPECT_EQ(testing::FailureOf(task), "DownloadFailException: 404");
  EXPECT_EQ(testing::Targets(server), (std::vector<std::string>{"GET /banwords?hash=AB0C01"}));

  // A missing address ends as an error in the task, like a failed download, and is not thrown from
  // GetAsync itself.
  const auto unconfigured = CommonWordDownloader("").GetAsync({});
  RunUntilDone(unconfigured);
  EXPECT_EQ(testing::FailureOf(unconfigured), "DownloadFailException: the ban-word endpoint is not configured");
}

TEST(CommonWordDownloader, ReadsTheAnswer) {
  const Bytes sent = {0xAB, 0xCD};
  const Bytes list = Body({u"x"}, {});
  const Bytes gzip = BinUtils::Compress(list);

  // Empty content is what marks an unchanged list; status 200 without a body is treated the same
  // way. The sent hash is handed back and no words come with it.
  const auto unchanged = CommonWordDownloader::ReadAnswer(204, {}, sent);
  EXPECT_TRUE(unchanged.HashMatched);
  EXPECT_EQ(unchanged.Hash, sent);
  EXPECT_TRUE(unchanged.Words.empty());

  const auto changed = CommonWordDownloader::ReadAnswer(200, gzip, sent);
  EXPECT_FALSE(changed.HashMatched);
  EXPECT_EQ(changed.Words, list);
  // For a new list the hash is taken from the list's own first 20 bytes, not from the one that was
  // sent.
  EXPECT_EQ(changed.Hash, Bytes(list.begin(), list.begin() + 20));

  // 199 and 300 sit just outside the accepted 2xx range. The content is a valid list, so the
  // status alone causes the error.
  for (const int status : {0, 199, 300, 404, 500}) {
    try {
      CommonWordDownloader::ReadAnswer(status, gzip, sent);
      ADD_FAILURE() << status;
    } catch (const DownloadFailException& e) {
      EXPECT_EQ(e.what(), std::to_string(status));
    }
  }
  EXPECT_STREQ(DownloadFailException().what(), "unexpected exception");
}

}  // namespace
}  // namespace bc::support::ban_word
