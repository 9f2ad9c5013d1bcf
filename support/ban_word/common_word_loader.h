#pragma once

#include "support/ban_word/common_word_cache.h"
#include "support/ban_word/common_word_downloader.h"
#include "support/ban_word/word_loader.h"

namespace bc::support::ban_word {

// The shared list: the cached copy while it is younger than the period,
// otherwise a check with the endpoint. A negative period neither reads nor
// writes the cache.
//
// A list is only cached after both automata loaded from it, a cache that does
// not load is deleted and counts as none, and when the endpoint fails or sends
// a list that does not load, an older cached list that loads is used instead:
// one bad answer must not leave the game without a filter.
class CommonWordLoader final : public WordLoader {
 public:
  CommonWordLoader(double cache_period_hours, CommonWordCache cache, CommonWordDownloader downloader);
  explicit CommonWordLoader(double cache_period_hours);

  async::Task<std::shared_ptr<WordPair>> LoadAsync() override;

 private:
  struct Cached {
    CommonWordCache::Model model;
    std::shared_ptr<WordPair> words;
  };

  async::Task<std::shared_ptr<Cached>> ReadCacheAsync() const;
  bool IsFresh(const core::DateTime& last_updated, const core::DateTime& now) const;
  async::Task<void> WriteCacheAsync(CommonWordCache::Model model) const;

  double cache_period_hours_;
  CommonWordCache cache_;
  CommonWordDownloader downloader_;
};

}  // namespace bc::support::ban_word
