/*
 * Drives the static ban-word facade from an empty state through Init, with a loopback HTTP server
 * as the endpoint and a temporary folder for the cache file. Init's task depends on the main
 * thread's queue, so each test pumps that queue until the task ends before it looks at
 * Processor().
 */
#include <gtest/gtest.h>

#include "support/ban_word/ban_word_settings.h"
#include "support/ban_word/ban_word_system.h"
#include "support/ban_word/common_word_cache.h"
#include "support/ban_word/common_word_downloader.h"
#include "tests/support/ban_word/ban_word_test_support.h"

namespace bc::support::ban_word {
namespace {

using testing::Body;
using testing::RunUntilDone;

class BanWordSystemTest : public ::testing::Test {
 protected:
  // Both redirections must be in place before Init runs, since it reads the cache folder and the
  // endpoint from global settings.
  void SetUp() override {
    directory_.UseAsPersistentDataPath();
    BanWordSettings::SetEndpoint(server_.BaseAddress());
  }

  testing::TemporaryDirectory directory_;
  // Declared after the folder and therefore destroyed before it, so the server is gone by the time
  // the folder goes.
  testsupport::HttpTestServer server_;
};

TEST_F(BanWordSystemTest, WithoutAFilterNothingIsBannedOrReplaced) {
  EXPECT_EQ(BanWordSystem::Processor(), nullptr);
  EXPECT_FALSE(BanWordSystem::HasBanWord(u"bad"));
  EXPECT_EQ(BanWordSystem::ReplaceBanWord(u"bad", [](std::u16string_view) { return u"***"; }), u"bad");
}

TEST_F(BanWordSystemTest, InitBuildsFromTheSharedListOnceAndCachesIt) {
  const Bytes gzip = BinUtils::Compress(Body({u"bad"}, {u"badge"}));
  server_.On("GET", "/banwords", [&](const net::ListenerRequest&) {
    net::ListenerResponse response;
    response.body.assign(gzip.begin(), gzip.end());
    response.content_type = "application/octet-stream";
    return response;
  });
  RunUntilDone(BanWordSystem::Init());
  ASSERT_NE(BanWordSystem::Processor(), nullptr);
  EXPECT_TRUE(BanWordSystem::HasBanWord(u"so BAD"));
  EXPECT_FALSE(BanWordSystem::HasBanWord(u"a badge"));
  EXPECT_EQ(BanWordSystem::ReplaceBanWord(u"bad badge", [](std::u16string_view) { return u"***"; }),
            u"*** badge");
  EXPECT_TRUE(std::filesystem::exists(directory_.Path() / CommonWordCache::FileName));

  const auto held = BanWordSystem::Processor();
  RunUntilDone(BanWordSystem::Init());
  // The request count alone would not show that the filter is reused, because a fresh cache file
  // could spare the download too. The same pointer shows that the second Init built nothing new.
  EXPECT_EQ(BanWordSystem::Processor(), held);
  EXPECT_EQ(server_.RequestCount(), 1u);
}

TEST_F(BanWordSystemTest, AFailedInitHoldsNoFilter) {
  server_.OnJson("GET", "/banwords", 404, "");
  const auto task = BanWordSystem::Init();
  RunUntilDone(task);
  // The failure is carried by the task instead of being thrown from Init, and no half-built
  // processor is left behind.
  EXPECT_EQ(testing::FailureOf(task), "DownloadFailException: 404");
  EXPECT_EQ(BanWordSystem::Processor(), nullptr);
}

}  // namespace
}  // namespace bc::support::ban_word
