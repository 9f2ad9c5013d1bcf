/*
 * Holds one shared filter behind a mutex and answers text queries through it. Init builds and
 * stores it, the registered reset clears it, and queries take their own reference first, so
 * matching runs outside the lock.
 */
#include "support/ban_word/ban_word_system.h"

#include <mutex>

#include "platform/core/statics.h"
#include "support/ban_word/ban_word_builder.h"

namespace bc::support::ban_word {
namespace {

struct Holder {
  std::mutex mutex;
  std::shared_ptr<const BanWordProcessor> processor;
};

Holder& GetHolder() {
  static Holder holder;
  return holder;
}

void Store(std::shared_ptr<const BanWordProcessor> processor) {
  std::lock_guard lock(GetHolder().mutex);
  GetHolder().processor = std::move(processor);
}

const core::StaticReset reset{"BanWordSystem", [] { Store(nullptr); }};

}  // namespace

std::shared_ptr<const BanWordProcessor> BanWordSystem::Processor() {
  std::lock_guard lock(GetHolder().mutex);
  // The returned reference keeps the filter alive for its user even if a reset or a new Store
  // drops the holder's.
  return GetHolder().processor;
}

async::Task<void> BanWordSystem::Init() {
  if (Processor()) co_return;
  BanWordProcessor::Builder builder;
  builder.UseCommonWords(CachePeriodHours);
  // A failed build throws before Store runs, so nothing is held and a later Init tries again.
  Store(co_await builder.BuildAsync());
}

bool BanWordSystem::HasBanWord(std::u16string_view text) {
  const auto processor = Processor();
  return processor && processor->HasBanWord(text);
}

std::u16string BanWordSystem::ReplaceBanWord(std::u16string_view text,
                                             const BanWordProcessor::ReplaceFunction& replace) {
  const auto processor = Processor();
  if (!processor) return std::u16string(text);
  return processor->ReplaceBanWord(text, replace);
}

}  // namespace bc::support::ban_word
