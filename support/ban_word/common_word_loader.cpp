/*
 * Decides between the cached list, a fresh download and the cached list as a fallback. LoadAsync
 * reads the cache, returns its automata while they are fresh, and otherwise asks the endpoint with
 * the cached hash. A list counts only once LoadUsable accepts it, both when read from the cache
 * and when downloaded. The cache is written last, and a failed write does not affect the result.
 */
#include "support/ban_word/common_word_loader.h"

#include "platform/core/device_clock.h"
#include "support/ban_word/ban_word_log.h"

namespace bc::support::ban_word {
namespace {

// 3,600 seconds of 10,000,000 ticks each.
constexpr double kTicksPerHour = 36'000'000'000.0;

// Loaded and checked the way the build will use it.
std::shared_ptr<WordPair> LoadUsable(ByteView body) {
  // Checking the comparers here as well keeps a list that parses but cannot be used out of the
  // cache; an absent automaton has nothing to check.
  auto pair = std::make_shared<WordPair>(LoadWordPair(body));
  if (pair->Denied) RequireBanWordComparer(*pair->Denied);
  if (pair->Allowed) RequireBanWordComparer(*pair->Allowed);
  return pair;
}

std::string Describe(const std::exception& e) {
  return std::string(core::ExceptionTypeName(e)) + ": " + e.what();
}

}  // namespace

CommonWordLoader::CommonWordLoader(double cache_period_hours, CommonWordCache cache,
                                   CommonWordDownloader downloader)
    : cache_period_hours_(cache_period_hours), cache_(std::move(cache)), downloader_(std::move(downloader)) {}

CommonWordLoader::CommonWordLoader(double cache_period_hours)
    : CommonWordLoader(cache_period_hours, CommonWordCache(), CommonWordDownloader()) {}

bool CommonWordLoader::IsFresh(const core::DateTime& last_updated, const core::DateTime& now) const {
  // A stamp from the future (the clock was set back) must not keep a list forever.
  if (last_updated > now) return false;
  const double elapsed_ticks = static_cast<double>(now.Ticks() - last_updated.Ticks());
  // A period of 168 allows 6,048,000,000,000 ticks, and a list exactly that old is already stale.
  // A period of 0 makes no list fresh, yet the cache is still read and written, so each load asks
  // the endpoint with the cached hash.
  return elapsed_ticks < cache_period_hours_ * kTicksPerHour;
}

async::Task<std::shared_ptr<CommonWordLoader::Cached>> CommonWordLoader::ReadCacheAsync() const {
  try {
    std::optional<CommonWordCache::Model> model = co_await cache_.LoadAsync();
    if (!model) co_return nullptr;
    // Loaded before the model is moved into the result; a failure here lands in the same handler
    // as a failed read, and the file is deleted.
    auto words = LoadUsable(model->Body);
    co_return std::make_shared<Cached>(Cached{std::move(*model), std::move(words)});
  } catch (const std::exception& e) {
    LogBanWordWarning("deleting an unreadable ban-word cache: " + Describe(e));
  }
  cache_.Delete();
  co_return nullptr;
}

async::Task<void> CommonWordLoader::WriteCacheAsync(CommonWordCache::Model model) const {
  try {
    co_await cache_.SaveAsync(std::move(model));
  } catch (const std::exception& e) {
    // The list itself loaded; only the next start loses its head start.
    LogBanWordWarning("cannot write the ban-word cache: " + Describe(e));
  }
}

async::Task<std::shared_ptr<WordPair>> CommonWordLoader::LoadAsync() {
  const bool use_cache = cache_period_hours_ >= 0;
  std::shared_ptr<Cached> cached;
  if (use_cache) cached = co_await ReadCacheAsync();

  // Taken before the request, so the stored stamp is no later than the check it records.
  const core::DateTime now = core::DeviceClock::UtcNow();
  if (cached && IsFresh(cached->model.LastUpdatedAt, now)) co_return cached->words;

  // A view into the cached body, valid only until the model is moved below; the request gets its
  // own copy.
  const ByteView sent_hash = cached ? cached->model.Hash() : ByteView{};
  CommonWordDownloader::Result result;
  bool fall_back = false;
  try {
    result = co_await downloader_.GetAsync(Bytes(sent_hash.begin(), sent_hash.end()));
  } catch (const std::exception& e) {
    if (!cached) throw;
    LogBanWordWarning("ban-word download failed, using the cached list: " + Describe(e));
    fall_back = true;
  }
  // The cached stamp is left as it was, so the next load finds the list stale and asks again.
  if (fall_back) co_return cached->words;

  // From here only cached->words may be used. An unchanged answer keeps the old body and renews
  // just the stamp, while a new list replaces the body after it has loaded.
  CommonWordCache::Model model = cached ? std::move(cached->model) : CommonWordCache::Model{};
  model.LastUpdatedAt = now;
  std::shared_ptr<WordPair> words;
  if (result.HashMatched) {
    // Without a cached list an unchanged answer leaves nothing to load, which fails here.
    words = cached ? cached->words : LoadUsable(model.Body);
  } else {
    try {
      words = LoadUsable(result.Words);
    } catch (const std::exception& e) {
      if (!cached) throw;
      LogBanWordWarning("downloaded ban-word list does not load, using the cached list: " + Describe(e));
      fall_back = true;
    }
    if (fall_back) co_return cached->words;
    model.Body = std::move(result.Words);
  }
  if (use_cache) co_await WriteCacheAsync(std::move(model));
  co_return words;
}

}  // namespace bc::support::ban_word
