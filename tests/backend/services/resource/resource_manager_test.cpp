// Download runs of the resource manager over the loopback storage: what is
// fetched when, what the cache holds afterwards, and what a broken transfer
// leaves behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/task_completion_source.h"
#include "tests/backend/services/resource/resource_run_fixture.h"

namespace bc::backend::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Files kTables = {{"Tables/WeaponTable.csv", "Id,StringId\n1,W_1\n"}, {"Tables/EnemyTable.csv", "Id\n7\n"}};
const Files kAudio = {{"Audio/list.txt", "one\ntwo\n"}};

// A confirm handler that says yes and keeps what it was asked.
struct RecordingConfirm {
  std::shared_ptr<DownloadConfirmHandler> handler = std::make_shared<DownloadConfirmHandler>();
  std::vector<std::vector<std::string>> asked;

  RecordingConfirm() {
    handler->TimeoutPolicy.reset();
    handler->Delegate = [this](const DownloadConfirmHandler::ConfirmContext& context) {
      std::vector<std::string> categories;
      for (const auto& target : context.DownloadTargets) categories.push_back(target.Category);
      asked.push_back(categories);
      return async::Task<bool>::FromResult(true);
    };
  }
};

TEST_F(ResourceRunTest, AFirstRunFetchesEveryCategoryAndALaterRunNothing) {
  Publish("Tables", 7, kTables);
  Publish("Audio", 3, kAudio);
  RecordingConfirm confirm;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const auto done = Finish(manager_->ReadyDownload()
                                 .ForCategories(std::vector<std::string>{"Tables", "Audio"})
                                 .UseDownloadConfirm(confirm.handler)
                                 .StartAsync());
    ASSERT_TRUE(done.IsCompletedSuccessfully()) << MessageOf(done.Error());
    const auto loaders = done.Result();
    ASSERT_EQ(loaders.size(), 2u) << "a loader per category, also when nothing was fetched";
    EXPECT_EQ(Drain(*loaders.at("Tables")), kTables);
    EXPECT_EQ(Drain(*loaders.at("Audio")), kAudio);
  }
  EXPECT_EQ(confirm.asked, (std::vector<std::vector<std::string>>{{"Audio", "Tables"}}))
      << "asked once, ascending by category; an up-to-date run asks nobody";
  EXPECT_EQ(Gets("Tables", 7), 1);
  EXPECT_EQ(Gets("Audio", 3), 1);
  EXPECT_THAT(Names(CacheFolder("Tables")), ElementsAre("7.bin"));
}

TEST_F(ResourceRunTest, ANewVersionReplacesTheCategoryFolder) {
  Publish("Tables", 7, kTables);
  ASSERT_TRUE(Finish(manager_->ReadyDownload().ForCategory("Tables").StartAsync()).IsCompletedSuccessfully());
  ASSERT_THAT(Names(CacheFolder("Tables")), ElementsAre("7.bin"));
  // A stray file of the folder goes with the old version.
  std::ofstream(CacheFolder("Tables") / "6.bin") << "old";

  const Files next = {{"Tables/WeaponTable.csv", "Id,StringId\n2,W_2\n"}};
  Publish("Tables", 8, next);
  const auto done = Finish(manager_->ReadyDownload().ForCategory("Tables").StartAsync());
  ASSERT_TRUE(done.IsCompletedSuccessfully()) << MessageOf(done.Error());
  EXPECT_THAT(Names(CacheFolder("Tables")), ElementsAre("8.bin"));
  EXPECT_EQ(Drain(*done.Result().at("Tables")), next);
}

TEST_F(ResourceRunTest, ABrokenTransferFailsTheCategoryAndLeavesNoCacheFile) {
  struct Case {
    const char* name;
    std::function<void(testsupport::StorageFake&, const std::string& path)> breakIt;
  };
  const std::vector<Case> cases = {
      {"cut short", [](auto& storage, const auto& path) { storage.TruncateAfter(Bucket(), path, 10); }},
      {"other bytes", [](auto& storage, const auto& path) { storage.ServeInstead(Bucket(), path, "not the archive"); }},
      {"missing", [](auto& storage, const auto& path) { storage.Remove(Bucket(), path); }},
  };
  std::int64_t version = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ++version;
    Publish("Tables", version, kTables);
    c.breakIt(storage_, ResourceCommon::GetRemotePath("Tables", version));
    const auto done = Finish(manager_->ReadyDownload().ForCategory("Tables").StartAsync());
    ASSERT_TRUE(done.IsFaulted());
    const auto* failure = ErrorAs<DownloadFailException>(done.Error());
    ASSERT_NE(failure, nullptr) << MessageOf(done.Error());
    EXPECT_STREQ(failure->what(), "'Tables' download fail");
    EXPECT_EQ(failure->Target().Category, "Tables");
    EXPECT_NE(failure->InnerException(), nullptr);
    EXPECT_THAT(Names(CacheFolder("Tables")), testing::IsEmpty());
    EXPECT_EQ(Gets("Tables", version), 1);
  }
}

TEST_F(ResourceRunTest, OneFailedCategoryOfTwoIsRaisedAfterTheOtherIsReplacedAndARerunFetchesOnlyIt) {
  Publish("Tables", 7, kTables);
  Publish("Audio", 3, kAudio);
  storage_.Remove(Bucket(), ResourceCommon::GetRemotePath("Audio", 3));
  auto builder = manager_->ReadyDownload();
  builder.ForCategory("Tables").ForCategory("Audio");
  const auto failed = Finish(builder.StartAsync());
  const auto* failure = ErrorAs<DownloadFailException>(failed.Error());
  ASSERT_NE(failure, nullptr) << MessageOf(failed.Error());
  EXPECT_EQ(failure->Target().Category, "Audio");
  EXPECT_THAT(Names(CacheFolder("Tables")), ElementsAre("7.bin"));
  ASSERT_EQ(builder.Targets().size(), 2u);
  EXPECT_EQ(builder.Targets()[0].Category, "Audio") << "ascending by category";

  // The same builder again: a new run over the same request.
  Publish("Audio", 3, kAudio);
  const auto rerun = Finish(builder.StartAsync());
  ASSERT_TRUE(rerun.IsCompletedSuccessfully()) << MessageOf(rerun.Error());
  EXPECT_EQ(Gets("Tables", 7), 1);
  EXPECT_EQ(Gets("Audio", 3), 2);
  EXPECT_EQ(Drain(*rerun.Result().at("Audio")), kAudio);
}

TEST_F(ResourceRunTest, TwoFailuresRaiseTheFirstCategoryByNameOnceBothHaveEnded) {
  Publish("Tables", 7, kTables);
  Publish("Audio", 3, kAudio);
  storage_.Remove(Bucket(), ResourceCommon::GetRemotePath("Tables", 7));
  storage_.Remove(Bucket(), ResourceCommon::GetRemotePath("Audio", 3));
  storage_.Hold(Bucket(), ResourceCommon::GetRemotePath("Audio", 3));
  const auto run = manager_->ReadyDownload().ForCategory("Tables").ForCategory("Audio").StartAsync();

  // Tables fails first in time: its write scope is given back while Audio still waits.
  const auto tablesLock = ResourceManager::GetCacheFileLock("Tables");
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] {
    return Gets("Tables", 7) == 1 && tablesLock->EnteredCount(false) == 0 &&
           storage_.HeldCount(Bucket(), ResourceCommon::GetRemotePath("Audio", 3)) == 1;
  }));
  EXPECT_FALSE(run.IsCompleted()) << "the run waits for every download";

  storage_.Release(Bucket(), ResourceCommon::GetRemotePath("Audio", 3));
  const auto failed = Finish(run);
  const auto* failure = ErrorAs<DownloadFailException>(failed.Error());
  ASSERT_NE(failure, nullptr) << MessageOf(failed.Error());
  EXPECT_EQ(failure->Target().Category, "Audio") << "by category, not by time of failure";
}

TEST_F(ResourceRunTest, ASettingsEntryWithoutHashFailsWithItsOwnReasonAndKeepsNoFile) {
  Publish("Tables", 7, kTables);
  published_["Tables"].Hash.reset();
  Refresh();
  const auto failed = Finish(manager_->ReadyDownload().ForCategory("Tables").StartAsync());
  const auto* failure = ErrorAs<DownloadFailException>(failed.Error());
  ASSERT_NE(failure, nullptr) << MessageOf(failed.Error());
  EXPECT_EQ(MessageOf(failure->InnerException()), "the settings name no hash for 'Tables'");
  EXPECT_THAT(Names(CacheFolder("Tables")), testing::IsEmpty());
}

TEST_F(ResourceRunTest, ARequestRefusedTouchesNoFileAndFetchesNothing) {
  Publish("Tables", 7, kTables);
  Publish("Audio", 3, kAudio);
  const std::string inside = (Persistent() / "x").string();
  const auto noDelegate = std::make_shared<DownloadConfirmHandler>();
  using Builder = ResourceManager::DownloadContextBuilder;
  struct Case {
    const char* name;
    std::function<void(Builder&)> request;
    std::string message;
    bool withoutEntry = false;
  };
  const auto dir = [](std::string text) { return [text](const std::string&) { return text; }; };
  const std::vector<Case> cases = {
      {"blank category", [](Builder& b) { b.ForCategory(" \t"); }, "not allowed empty (Parameter 'category')"},
      {"blank category to extract", [&](Builder& b) { b.ForCategoryWithExtract("", dir(inside)); },
       "not allowed empty (Parameter 'category')"},
      {"category that is a path", [](Builder& b) { b.ForCategory("../Tables"); },
       "not allowed path characters (Parameter 'category')"},
      {"duplicate category", [](Builder& b) { b.ForCategory("Tables").ForCategory("Tables"); },
       "An item with the same key has already been added. Key: Tables"},
      {"missing delegate", [](Builder& b) { b.ForCategoryWithExtract("Tables", {}); },
       "Value cannot be null. (Parameter 'getExtractDirectoryDelegate')"},
      {"no category", [](Builder&) {}, "not allowed empty (Parameter 'Categories')"},
      {"no settings entry", [](Builder& b) { b.ForCategory("Tables"); }, "current AppVersionState (9.9.9) not found",
       true},
      {"confirm handler checked before the settings",
       [&](Builder& b) { b.ForCategory("Tables").UseDownloadConfirm(noDelegate); },
       "invalid DownloadConfirmHandler.  (Parameter 'Delegate')", true},
      {"category not in the settings", [](Builder& b) { b.ForCategory("Tables").ForCategory("Maps"); },
       "version not found (Parameter 'Maps')"},
      {"extraction outside", [&](Builder& b) { b.ForCategoryWithExtract("Tables", dir("/elsewhere/x")); },
       "The directory to extract must be under 'persistentDataPath' (Parameter 'Tables')"},
      {"extraction into a sibling sharing the prefix",
       [&](Builder& b) { b.ForCategoryWithExtract("Tables", dir(Persistent().string() + "X/t")); },
       "The directory to extract must be under 'persistentDataPath' (Parameter 'Tables')"},
      {"extraction into the persistent path itself",
       [&](Builder& b) { b.ForCategoryWithExtract("Tables", dir(Persistent().string() + "/")); },
       "The directory to extract must be under 'persistentDataPath' (Parameter 'Tables')"},
      {"extraction climbing out", [&](Builder& b) { b.ForCategoryWithExtract("Tables", dir(inside + "/../../x")); },
       "The directory to extract must be under 'persistentDataPath' (Parameter 'Tables')"},
      {"relative extraction", [&](Builder& b) { b.ForCategoryWithExtract("Tables", dir("../x")); },
       "The directory to extract must be under 'persistentDataPath' (Parameter 'Tables')"},
      {"blank extraction", [&](Builder& b) { b.ForCategoryWithExtract("Tables", dir(" ")); },
       "The directory to extract must be under 'persistentDataPath' (Parameter 'Tables')"},
      {"extraction into the cache",
       [&](Builder& b) { b.ForCategoryWithExtract("Tables", dir((Persistent() / "NimbrelResourceCache" / "t").string())); },
       "The directory to extract must be under 'persistentDataPath' (Parameter 'Tables')"},
      {"extraction onto the cache",
       [&](Builder& b) { b.ForCategoryWithExtract("Tables", dir((Persistent() / "NimbrelResourceCache").string())); },
       "The directory to extract must be under 'persistentDataPath' (Parameter 'Tables')"},
      {"extraction climbing back inside", [&](Builder& b) { b.ForCategoryWithExtract("Tables", dir(inside + "\\..\\y")); },
       "The directory to extract must be under 'persistentDataPath' (Parameter 'Tables')"},
      {"one directory inside the other",
       [&](Builder& b) { b.ForCategoryWithExtract("Audio", dir(inside)).ForCategoryWithExtract("Tables", dir(inside + "/t")); },
       "duplicate directory '" + inside + "/t' (Parameter 'Tables')"},
      {"one directory around the other",
       [&](Builder& b) { b.ForCategoryWithExtract("Audio", dir(inside + "/./a")).ForCategoryWithExtract("Tables", dir(inside)); },
       "duplicate directory '" + inside + "' (Parameter 'Tables')"},
      {"one directory for two categories",
       [&](Builder& b) {
         b.ForCategoryWithExtract("Audio", dir(inside)).ForCategoryWithExtract("Tables", dir(inside + "\\"));
       },
       "duplicate directory '" + inside + "\\' (Parameter 'Tables')"},
  };
  const auto withoutEntry = MakeManager("9.9.9");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = (c.withoutEntry ? withoutEntry : manager_)->ReadyDownload();
    std::exception_ptr error;
    try {
      c.request(builder);
      const auto done = Finish(builder.StartAsync());
      error = done.Error();
    } catch (...) {
      error = std::current_exception();
    }
    EXPECT_NE(ErrorAs<core::Exception>(error), nullptr);
    EXPECT_EQ(MessageOf(error), c.message);
  }
  EXPECT_FALSE(fs::exists(Persistent() / "NimbrelResourceCache"));
  EXPECT_FALSE(fs::exists(Persistent() / "x"));
  EXPECT_EQ(Gets("Tables", 7), 0);
  EXPECT_EQ(Gets("Audio", 3), 0);
}

TEST_F(ResourceRunTest, CancellingWhileTheConfirmationWaitsFetchesNothing) {
  Publish("Tables", 7, kTables);
  async::TaskCompletionSource<bool> never;
  int asked = 0;
  auto handler = std::make_shared<DownloadConfirmHandler>();
  handler->Delegate = [&](const DownloadConfirmHandler::ConfirmContext&) {
    ++asked;
    return never.GetTask();
  };
  async::CancellationTokenSource cancel;
  const auto run =
      manager_->ReadyDownload().ForCategory("Tables").UseDownloadConfirm(handler).WithCancellationToken(cancel.Token()).StartAsync();
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return asked == 1; }));
  cancel.Cancel();
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(run));
  EXPECT_TRUE(run.IsCanceled()) << MessageOf(run.Error());
  EXPECT_EQ(Gets("Tables", 7), 0);
  EXPECT_THAT(Names(CacheFolder("Tables")), testing::IsEmpty());

  // Lets the abandoned asking end before the test does.
  never.TrySetResult(true);
  testsupport::PumpMainThreadUntil([] { return true; });
}

TEST_F(ResourceRunTest, ProgressReachesTheDelegateOnTheMainThread) {
  Publish("Tables", 7, kTables);
  std::vector<std::int64_t> received;
  std::int64_t total = 0;
  const auto pumping = std::this_thread::get_id();  // the test pumps the main thread
  const auto done = Finish(manager_->ReadyDownload()
                               .ForCategory("Tables")
                               .OnDownloadProgress([&](const std::string& category, std::int64_t bytes, std::int64_t all) {
                                 EXPECT_EQ(std::this_thread::get_id(), pumping);
                                 EXPECT_EQ(category, "Tables");
                                 received.push_back(bytes);
                                 total = all;
                               })
                               .StartAsync());
  ASSERT_TRUE(done.IsCompletedSuccessfully()) << MessageOf(done.Error());
  testsupport::PumpMainThreadUntil([&] { return !received.empty() && received.back() == published_["Tables"].Size; });
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), published_["Tables"].Size);
  EXPECT_EQ(total, published_["Tables"].Size);
}

TEST_F(ResourceRunTest, AnOpenEnumerationHoldsOffADownloadOfItsCategoryUntilItStops) {
  Publish("Tables", 7, kTables);
  const auto first = Finish(manager_->ReadyDownload().ForCategory("Tables").StartAsync());
  ASSERT_TRUE(first.IsCompletedSuccessfully()) << MessageOf(first.Error());
  const auto loader = first.Result().at("Tables");

  std::optional<async::AsyncGenerator<ResourceLoader::LoadedFile>> reading(loader->LoadAsync());
  auto step = reading->MoveNextAsync();
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(step));
  ASSERT_TRUE(step.Result()) << "one file read, the enumeration still open";

  Publish("Tables", 8, kTables);
  const auto second = manager_->ReadyDownload().ForCategory("Tables").StartAsync();
  const auto lock = ResourceManager::GetCacheFileLock("Tables");
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return lock->WaiterCount(false) == 1; }));
  EXPECT_EQ(Gets("Tables", 8), 0);
  EXPECT_FALSE(second.IsCompleted());

  reading.reset();  // stopped early
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(second));
  ASSERT_TRUE(second.IsCompletedSuccessfully()) << MessageOf(second.Error());
  EXPECT_EQ(Gets("Tables", 8), 1);
  EXPECT_EQ(Drain(*second.Result().at("Tables")), kTables);
}

// The caller of ReadyDownload, by the name the context takes from it.
std::pair<ResourceManager::DownloadContextBuilder, int> Check(ResourceManager& manager) {
  return {manager.ReadyDownload(), __LINE__};
}

TEST_F(ResourceRunTest, ReadyDownloadNamesTheContextAfterItsCaller) {
  const auto [builder, line] = Check(*manager_);
  EXPECT_EQ(builder.Name(), "Check(resource_manager_test.cpp:" + std::to_string(line) + ")");
  EXPECT_EQ(builder.Owner(), manager_);
}

TEST(ResourceManagerNames, AContextIsNamedAfterItsCallersMemberFileAndLine) {
  EXPECT_EQ(ResourceManager::MakeContextName("void bc::game::Gate::Check(int)", "/a/b/Gate.src", 12),
            "Check(Gate.src:12)");
  EXPECT_EQ(ResourceManager::MakeContextName("Check", "Gate.src", 12), "Check(Gate.src:12)");
  EXPECT_EQ(ResourceManager::MakeContextName("bc::Task<void> Gate::Check() const", "/a/Gate.src", 3),
            "Check(Gate.src:3)");
  EXPECT_EQ(ResourceManager::MakeContextName("std::pair<A, int> ns::(anonymous namespace)::Check(Manager &)", "G.src", 4),
            "Check(G.src:4)");
  EXPECT_EQ(ResourceManager::MakeContextName("void Gate::Check(F) [with F = void (*)(int)]", "G.src", 5),
            "Check(G.src:5)");
}

}  // namespace
}  // namespace bc::backend::test
