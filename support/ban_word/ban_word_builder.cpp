/*
 * Builds a ban-word processor from an optional loaded word pair plus the words added by hand. The
 * builder only collects; the coroutine Build loads, checks the comparers, yields and then inserts,
 * so load results are not looked at until the task runs.
 */
#include "support/ban_word/ban_word_builder.h"

#include <unicode/uchar.h>

#include <vector>

#include "support/ban_word/yield_once.h"
#include "platform/core/errors.h"
#include "support/ban_word/common_word_loader.h"

namespace bc::support::ban_word {
namespace {

std::u16string_view Trim(std::u16string_view word) {
  const auto is_space = [](char16_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; };
  while (!word.empty() && is_space(word.front())) word.remove_prefix(1);
  while (!word.empty() && is_space(word.back())) word.remove_suffix(1);
  return word;
}

// The views point into `words`, so the set must outlive them. Words that differ only in outer
// white space are separate in the set but trim to the same text, so the result can hold
// duplicates; blank words are dropped.
std::vector<std::u16string_view> Insertable(const WordSet& words) {
  std::vector<std::u16string_view> result;
  for (const auto& word : words) {
    const std::u16string_view trimmed = Trim(word);
    if (!trimmed.empty()) result.push_back(trimmed);
  }
  return result;
}

AhoCorasick TakeOrEmpty(std::optional<AhoCorasick>& automaton) {
  if (automaton) return std::move(*automaton);
  return AhoCorasick(BanWordProcessor::CharComparer());
}

// Takes its arguments by value because a coroutine keeps its parameters in its own frame, while
// references could dangle across the awaits.
async::Task<std::shared_ptr<const BanWordProcessor>> Build(std::shared_ptr<WordLoader> loader,
                                                          WordSet denied_words, WordSet allowed_words) {
  WordPair pair;
  if (loader) pair = std::move(*co_await loader->LoadAsync());
  AhoCorasick denied = TakeOrEmpty(pair.Denied);
  AhoCorasick allowed = TakeOrEmpty(pair.Allowed);
  RequireBanWordComparer(denied);
  RequireBanWordComparer(allowed);

  co_await YieldOnce();

  // Also with nothing to add: this builds the links of nodes that have none.
  denied.Add(Insertable(denied_words));
  allowed.Add(Insertable(allowed_words));
  co_return std::make_shared<const BanWordProcessor>(std::move(denied), std::move(allowed));
}

}  // namespace

void BanWordProcessor::Builder::SetLoader(std::shared_ptr<WordLoader> loader) {
  // A builder takes one loader, so a second call to UseCommonWords or UseCustomWords, in either
  // order, throws and leaves the first in place.
  if (word_loader_) throw core::InvalidOperationException("already set word loader");
  word_loader_ = std::move(loader);
}

BanWordProcessor::Builder& BanWordProcessor::Builder::UseCommonWords(double cache_period_hours) {
  SetLoader(std::make_shared<CommonWordLoader>(cache_period_hours));
  return *this;
}

BanWordProcessor::Builder& BanWordProcessor::Builder::UseCustomWords(Bytes body) {
  SetLoader(std::make_shared<CustomWordLoader>(std::move(body)));
  return *this;
}

async::Task<std::shared_ptr<const BanWordProcessor>> BanWordProcessor::Builder::BuildAsync() const {
  return Build(word_loader_, additional_denied_words_, additional_allowed_words_);
}

}  // namespace bc::support::ban_word
