/*
 * Checks the asynchronous way of loading settings: user copy first, then the plain asset, then the
 * subscribed fallbacks, with OnLoadAsync awaited before the result is handed out and cached. A
 * gate, when given, holds OnLoadAsync open, so a test can look at the load or cancel it halfway.
 * Without a gate the load finishes inside the call, which is why results can be read straight
 * away.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/statics.h"
#include "platform/engine/resources.h"
#include "support/settings_asset/gloam_object.h"

namespace bc::support {
namespace {

// Settings whose asynchronous load step waits until the test releases it.
class AsyncSettings : public GloamObject<AsyncSettings> {
 public:
  async::Task<void> OnLoadAsync(async::CancellationToken token) override {
    // Counted before the wait, so a load that is later cancelled is included too.
    ++on_load_async_calls;
    if (gate) co_await gate->GetTask();
    // Looked at after the gate, so that a cancellation arriving during the wait still ends the
    // load.
    token.ThrowIfCancellationRequested();
  }
  void OnLoad() override { ++on_load_calls; }

  std::string value;
  int on_load_calls = 0;
  int on_load_async_calls = 0;
  std::shared_ptr<async::TaskCompletionSource<void>> gate;
};

std::map<std::string, int>& Loads() {
  static std::map<std::string, int> loads;
  return loads;
}

void Serve(const std::string& path, std::shared_ptr<async::TaskCompletionSource<void>> gate = nullptr) {
  // Clears the counts of all paths, not just this one, so every asset must be served before the
  // first load whose count matters.
  Loads().clear();
  engine::Resources::Register(path, [path, gate] {
    ++Loads()[path];
    auto settings = std::make_shared<AsyncSettings>();
    settings->value = path;
    settings->gate = gate;
    return settings;
  });
}

TEST(GloamObjectAsync, UserCopyWinsOnLoadAsyncIsAwaitedOnceAndTheResultIsCached) {
  Serve("AsyncSettings");
  Serve("AsyncSettings.user");
  const auto first = AsyncSettings::GetOrLoadAsync();
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  const auto loaded = first.Result();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->value, "AsyncSettings.user");
  EXPECT_EQ(loaded->on_load_async_calls, 1);
  EXPECT_EQ(loaded->on_load_calls, 0) << "the asynchronous load never calls OnLoad";
  // The same object comes back and the count below stays at 1, so the second call doesn't reach
  // the resources.
  EXPECT_EQ(AsyncSettings::GetOrLoadAsync().Result(), loaded);
  EXPECT_EQ(AsyncSettings::GetOrLoad(), loaded) << "both loaders share the cache";
  EXPECT_EQ(Loads()["AsyncSettings.user"], 1);
}

TEST(GloamObjectAsync, TheLoadWaitsForOnLoadAsync) {
  auto gate = std::make_shared<async::TaskCompletionSource<void>>();
  Serve("AsyncSettings", gate);
  const auto task = AsyncSettings::GetOrLoadAsync();
  EXPECT_FALSE(task.IsCompleted());
  gate->TrySetResult();
  // Checked directly after the gate opens, so the rest of the load has to run within TrySetResult.
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result()->value, "AsyncSettings");
}

TEST(GloamObjectAsync, CancellationBeforeOrDuringTheLoadCancelsAndCachesNothing) {
  Serve("AsyncSettings");
  async::CancellationTokenSource canceled;
  canceled.Cancel();
  // The empty first argument asks for the default name, as in a call without arguments.
  EXPECT_TRUE(AsyncSettings::GetOrLoadAsync({}, canceled.Token()).IsCanceled());
  EXPECT_EQ(Loads()["AsyncSettings"], 0) << "gives up before any request";

  auto gate = std::make_shared<async::TaskCompletionSource<void>>();
  Serve("AsyncSettings", gate);
  async::CancellationTokenSource later;
  const auto task = AsyncSettings::GetOrLoadAsync({}, later.Token());
  // Must come before the gate is opened; the other way round the load would already have finished
  // and there would be nothing left to cancel.
  later.Cancel();
  gate->TrySetResult();
  EXPECT_TRUE(task.IsCanceled());
  // The gate stays open once set, so this new load runs through without waiting.
  EXPECT_EQ(AsyncSettings::GetOrLoadAsync().Result()->value, "AsyncSettings") << "nothing was cached";
}

TEST(GloamObjectAsync, AsyncFallbacksAnswerWhenNoAssetExistsAndNamedMissesAreCached) {
  std::vector<std::string> asked;
  // The fallback refers to the local list, so it mustn't be called after the test has ended.
  AsyncSettings::SubscribeFallbackLoadAsync([&](std::string_view path, async::CancellationToken) {
    asked.emplace_back(path);
    auto settings = std::make_shared<AsyncSettings>();
    settings->value = "fallback";
    return async::Task<std::shared_ptr<AsyncSettings>>::FromResult(settings);
  });
  const auto loaded = AsyncSettings::LoadAsync().Result();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->value, "fallback");
  // A fallback's result goes through OnLoadAsync just like a stored asset.
  EXPECT_EQ(loaded->on_load_async_calls, 1);
  EXPECT_EQ(asked, std::vector<std::string>{"AsyncSettings"});

  AsyncSettings::ClearCache();
  // Drops the subscribed fallback as well; otherwise it would answer the named request below and
  // there would be no miss to remember.
  core::ResetAllStatics();
  EXPECT_EQ(AsyncSettings::GetOrLoadAsync("Named").Result(), nullptr);
  Serve("Named");
  EXPECT_EQ(AsyncSettings::GetOrLoadAsync("Named").Result(), nullptr) << "the named miss is remembered";
  // Zero loads prove that the null came from the remembered miss and not from a new request to the
  // resources.
  EXPECT_EQ(Loads()["Named"], 0);
}

}  // namespace
}  // namespace bc::support
