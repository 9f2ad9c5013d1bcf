#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "auth/agent/auth_token_storage.h"
#include "platform/async/main_thread_context.h"
#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"
#include "platform/sdk/credential_store/credential_store.h"
#include "platform/sdk/credential_store/file_credential_store.h"
#include "support/log/package_loggers.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::auth {
namespace {

using sdk::credential_store::CredentialStore;
using sdk::credential_store::FileCredentialStore;

const AuthToken kFirst{"access-1", "refresh-1", "id-1"};
const AuthToken kSecond{"access-2", "refresh-2", "id-2"};

class AuthTokenStorageTest : public ::testing::Test {
 protected:
  AuthTokenStorageTest() { Restart(); }

  // A new store over the same folder stands for the app started again.
  std::shared_ptr<FileCredentialStore> Restart() {
    store_ = std::make_shared<FileCredentialStore>(folder_.Path());
    CredentialStore::SetDefault(store_);
    return store_;
  }

  // Runs `work` on a thread other than the main one.
  template <typename Work>
  static void OffMainThread(Work work) {
    std::thread(work).join();
  }

  static void DrainMainThread() { async::MainThreadContext::Instance().Drain(); }

  // On the main thread a save or clear has written when it returns.
  static void ExpectWritten(const async::Task<void>& task) {
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
  }

  engine::testing_support::TempFolder folder_;
  std::shared_ptr<FileCredentialStore> store_;
};

TEST_F(AuthTokenStorageTest, KeyIsTheDefaultKeyAndSuffixTrimmed) {
  EXPECT_EQ(AuthTokenStorage::Create("slot ")->StorageKey(), "VELMORA_AUTH_TOKEN_STORAGE_KEYslot");
  EXPECT_EQ(AuthTokenStorage::Create("slot")->StorageKey(), "VELMORA_AUTH_TOKEN_STORAGE_KEYslot");
  EXPECT_EQ(AuthTokenStorage::Create(" ")->StorageKey(), "VELMORA_AUTH_TOKEN_STORAGE_KEY");
}

TEST_F(AuthTokenStorageTest, LastCreatedAndInstanceDictFollowCreation) {
  const auto made = AuthTokenStorage::LastCreatedInstance();
  EXPECT_EQ(made->StorageKey(), AuthTokenStorage::DefaultStorageKey);
  EXPECT_EQ(AuthTokenStorage::LastCreatedInstance(), made);
  const auto a = AuthTokenStorage::Create("a");
  const auto replacement = AuthTokenStorage::Create("a");
  EXPECT_EQ(AuthTokenStorage::LastCreatedInstance(), replacement);
  const auto dict = AuthTokenStorage::InstanceDict();
  ASSERT_EQ(dict.size(), 2u);
  EXPECT_EQ(dict.at(""), made);
  EXPECT_EQ(dict.at("a"), replacement);
}

TEST_F(AuthTokenStorageTest, FirstCallersOnSeveralThreadsGetOneDefaultStorage) {
  constexpr int kThreads = 8;
  std::atomic<bool> go{false};
  std::vector<std::shared_ptr<AuthTokenStorage>> got(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&go, &got, i] {
      while (!go.load()) std::this_thread::yield();
      got[i] = AuthTokenStorage::LastCreatedInstance();
    });
  }
  go = true;
  for (auto& thread : threads) thread.join();
  DrainMainThread();
  const auto dict = AuthTokenStorage::InstanceDict();
  ASSERT_EQ(dict.size(), 1u);
  for (const auto& storage : got) {
    EXPECT_EQ(storage, dict.at(""));
    EXPECT_EQ(storage, AuthTokenStorage::LastCreatedInstance());
  }
}

TEST_F(AuthTokenStorageTest, SavedTripleIsReadBackAfterARestart) {
  const auto storage = AuthTokenStorage::Create("s");
  EXPECT_EQ(storage->Get(), AuthToken{});
  auto saved = storage->SaveAsync(AuthToken{"access", "refresh", std::nullopt});
  ASSERT_TRUE(saved.IsCompleted()) << "on the main thread the write is done at once";
  EXPECT_EQ(FileCredentialStore(folder_.Path()).Get(storage->StorageKey()),
            R"({"accessToken":"access","refreshToken":"refresh","idToken":""})");

  Restart();
  EXPECT_EQ(AuthTokenStorage::Create("s ")->Get(), (AuthToken{"access", "refresh", ""}));
  EXPECT_EQ(AuthTokenStorage::Create("other")->Get(), AuthToken{});
}

TEST_F(AuthTokenStorageTest, ClearEmptiesMemoryAndDeletesTheEntry) {
  const auto storage = AuthTokenStorage::Create("");
  ExpectWritten(storage->SaveAsync(kFirst));
  ExpectWritten(storage->ClearAsync());
  EXPECT_EQ(storage->Get(), AuthToken{});
  EXPECT_FALSE(FileCredentialStore(folder_.Path()).Has(storage->StorageKey()));
  Restart();
  EXPECT_EQ(AuthTokenStorage::Create("")->Get(), AuthToken{});
}

TEST_F(AuthTokenStorageTest, UnreadableRecordLoadsAsEmptyWithoutShowingIt) {
  store_->Set("VELMORA_AUTH_TOKEN_STORAGE_KEY", R"({"accessToken":"secret-access)");
  support::AuthVLog::EnableFlags(support::LogLevel::Verbose);
  engine::LogCapture capture;
  EXPECT_EQ(AuthTokenStorage::Create("")->Get(), AuthToken{});
  EXPECT_TRUE(capture.Contains("not valid JSON"));
  EXPECT_FALSE(capture.Contains("secret"));
  EXPECT_TRUE(capture.Contains("storageKey: VELMORA_AUTH_TOKEN_STORAGE_KEY"));
}

TEST_F(AuthTokenStorageTest, OffMainThreadStorageLoadsOnTheMainThreadButNeverOverAnEarlierSave) {
  ExpectWritten(AuthTokenStorage::Create("")->SaveAsync(kFirst));

  std::shared_ptr<AuthTokenStorage> loading;
  OffMainThread([&] { loading = AuthTokenStorage::Create(""); });
  EXPECT_EQ(loading->Get(), AuthToken{}) << "the load waits for the main thread";
  DrainMainThread();
  EXPECT_EQ(loading->Get(), kFirst);

  std::shared_ptr<AuthTokenStorage> overtaken;
  OffMainThread([&] {
    overtaken = AuthTokenStorage::Create("");
    [[maybe_unused]] auto pending = overtaken->SaveAsync(kSecond);
  });
  DrainMainThread();
  EXPECT_EQ(overtaken->Get(), kSecond);
  Restart();
  EXPECT_EQ(AuthTokenStorage::Create("")->Get(), kSecond);

  std::shared_ptr<AuthTokenStorage> clearedWhileLoading;
  OffMainThread([&] { clearedWhileLoading = AuthTokenStorage::Create(""); });
  auto clear = clearedWhileLoading->ClearAsync();
  DrainMainThread();
  EXPECT_TRUE(clear.IsCompletedSuccessfully());
  EXPECT_EQ(clearedWhileLoading->Get(), AuthToken{});
}

TEST_F(AuthTokenStorageTest, SaveIsSeenAtOnceElsewhereAndOnlyTheNewestChangeIsWritten) {
  const auto storage = AuthTokenStorage::Create("");
  OffMainThread([&] { [[maybe_unused]] auto pending = storage->SaveAsync(kFirst); });
  EXPECT_EQ(storage->Get(), kFirst);
  EXPECT_FALSE(store_->Has(storage->StorageKey())) << "the write waits for the main thread";

  AuthToken seen;
  OffMainThread([&] { seen = storage->Get(); });
  EXPECT_EQ(seen, kFirst);

  // The main thread's save is written at once; the older queued write must
  // not put the first triple back.
  ExpectWritten(storage->SaveAsync(kSecond));
  DrainMainThread();
  EXPECT_EQ(storage->Get(), kSecond);
  Restart();
  EXPECT_EQ(AuthTokenStorage::Create("")->Get(), kSecond);
}

TEST_F(AuthTokenStorageTest, SaveIfUnchangedSavesOnlyOverTheExpectedTriple) {
  const auto storage = AuthTokenStorage::Create("");
  ExpectWritten(storage->SaveAsync(kFirst));
  auto accepted = storage->SaveIfUnchangedAsync(kFirst, kSecond);
  ASSERT_TRUE(accepted.IsCompleted());
  EXPECT_TRUE(accepted.Result());
  EXPECT_EQ(storage->Get(), kSecond);

  ExpectWritten(storage->ClearAsync());
  auto refused = storage->SaveIfUnchangedAsync(kSecond, kFirst);
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_FALSE(refused.Result());
  EXPECT_EQ(storage->Get(), AuthToken{});
  Restart();
  EXPECT_EQ(AuthTokenStorage::Create("")->Get(), AuthToken{});
}

TEST_F(AuthTokenStorageTest, RefusedWriteFailsTheTaskAndKeepsTheStoredRecord) {
  const auto storage = AuthTokenStorage::Create("");
  ExpectWritten(storage->SaveAsync(kFirst));
  const AuthToken oversized{std::string(70 * 1024, 'a'), "refresh", "id"};
  auto refused = storage->SaveAsync(oversized);
  ASSERT_TRUE(refused.IsFaulted());
  EXPECT_THROW(refused.Result(), core::ArgumentException);
  EXPECT_EQ(storage->Get(), oversized) << "memory changes at once, as for any save";
  Restart();
  EXPECT_EQ(AuthTokenStorage::Create("")->Get(), kFirst);
}

}  // namespace
}  // namespace bc::auth
