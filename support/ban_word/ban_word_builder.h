#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/async/task.h"
#include "support/ban_word/ban_word_processor.h"
#include "support/ban_word/bin_utils.h"
#include "support/ban_word/word_loader.h"

namespace bc::support::ban_word {

// Ordinal order ignoring case; of words equal under it a set keeps the first.
struct OrdinalIgnoreCaseLess {
  bool operator()(const std::u16string& a, const std::u16string& b) const {
    return word_matcher::CompareOrdinalIgnoreCase(a, b) < 0;
  }
};
using WordSet = std::set<std::u16string, OrdinalIgnoreCaseLess>;

class BanWordProcessor::Builder {
 public:
  // The shared list, cached for the given hours (negative: never cached).
  Builder& UseCommonWords(double cache_period_hours);
  // A ban-word body given by the caller.
  Builder& UseCustomWords(Bytes body);

  template <word_matcher::WordRange Words>
  Builder& AddDeniedWords(Words&& words) {
    return AddTo(additional_denied_words_, words);
  }
  Builder& AddDeniedWords(std::initializer_list<std::u16string_view> words) {
    return AddTo(additional_denied_words_, words);
  }
  template <word_matcher::WordRange Words>
  Builder& AddAllowedWords(Words&& words) {
    return AddTo(additional_allowed_words_, words);
  }
  Builder& AddAllowedWords(std::initializer_list<std::u16string_view> words) {
    return AddTo(additional_allowed_words_, words);
  }

  const WordSet& AdditionalDeniedWords() const { return additional_denied_words_; }
  const WordSet& AdditionalAllowedWords() const { return additional_allowed_words_; }

  // Loads the words, yields once, adds the additional words and builds. The
  // task keeps what it needs, so the builder may go away meanwhile.
  async::Task<std::shared_ptr<const BanWordProcessor>> BuildAsync() const;

 private:
  void SetLoader(std::shared_ptr<WordLoader> loader);
  template <typename Words>
  Builder& AddTo(WordSet& set, const Words& words) {
    for (const auto& word : words) set.emplace(std::u16string_view(word));
    return *this;
  }

  std::shared_ptr<WordLoader> word_loader_;
  WordSet additional_denied_words_;
  WordSet additional_allowed_words_;
};

}  // namespace bc::support::ban_word
