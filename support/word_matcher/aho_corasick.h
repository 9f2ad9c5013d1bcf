#pragma once

#include <cstdint>
#include <memory>
#include <concepts>
#include <initializer_list>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/word_matcher/char_comparer.h"
#include "support/word_matcher/char_comparer_name.h"
#include "support/word_matcher/converter.h"
#include "support/word_matcher/search.h"
#include "support/word_matcher/trie.h"
#include "support/word_matcher/word_match.h"

namespace bc::support::word_matcher {

// A range of words: anything whose elements read as UTF-16 text, but not one text itself.
template <typename R>
concept WordRange = std::ranges::input_range<R> &&
                    std::convertible_to<std::ranges::range_reference_t<R>, std::u16string_view> &&
                    !std::convertible_to<R, std::u16string_view>;

// Multi-word matcher over UTF-16 code units. It owns its nodes; searches and
// word enumerations share them and change nothing. Adding words and loading
// must not overlap other use of the same automaton.
class AhoCorasick {
 public:
  using CharComparerName = word_matcher::CharComparerName;
  using Converter = word_matcher::Converter;
  using iterator = EnumeratorIterator<WordEnumerator>;

  // An automaton without words: only the root.
  explicit AhoCorasick(CharComparerPtr comparer);
  template <WordRange Words>
  AhoCorasick(CharComparerPtr comparer, Words&& words) : AhoCorasick(std::move(comparer)) {
    Add(std::forward<Words>(words));
  }
  AhoCorasick(CharComparerPtr comparer, std::initializer_list<std::u16string_view> words)
      : AhoCorasick(std::move(comparer)) {
    Add(words);
  }
  // Wraps loaded nodes; element 0 is the root.
  explicit AhoCorasick(std::shared_ptr<NodeList> loaded_nodes);

  virtual ~AhoCorasick() = default;
  AhoCorasick(AhoCorasick&&) noexcept = default;
  AhoCorasick& operator=(AhoCorasick&&) noexcept = default;
  AhoCorasick(const AhoCorasick&) = delete;
  AhoCorasick& operator=(const AhoCorasick&) = delete;

  // Inserts one word without touching failure links; call BuildFail afterwards.
  Trie& Add(std::u16string_view word);
  // Inserts the words in order, then builds the failure links. On an empty
  // word the words before it stay inserted and no links are built.
  template <WordRange Words>
  void Add(Words&& words) {
    const std::size_t before = nodes_->size();
    for (const auto& word : words) Add(std::u16string_view(word));
    LinkAfterInsertion(before);
  }
  void Add(std::initializer_list<std::u16string_view> words) { Add(std::span(words.begin(), words.size())); }

  // Computes failure links at and below the node (the root when none) for the
  // nodes that have none.
  void BuildFail(Trie* node = nullptr);

  virtual MatchSequence Search(std::u16string_view text) const;

  // Its words, in depth-first pre-order.
  iterator begin() const { return iterator(WordEnumerator(nodes_)); }
  iterator end() const { return iterator(); }

  const NodeList& LoadedNodes() const { return *nodes_; }
  Trie& Root() const { return *(*nodes_)[0]; }
  const CharComparerPtr& Comparer() const { return Root().Comparer(); }

  static std::vector<uint8_t> Serialize(const AhoCorasick& automaton);
  static AhoCorasick Deserialize(std::span<const uint8_t> bytes);

 private:
  void LinkAfterInsertion(std::size_t nodes_before);

  std::shared_ptr<NodeList> nodes_;
};

// Builds an automaton of the words with the comparer and searches the text.
struct Extensions {
  template <WordRange Words>
  static MatchSequence Contains(std::u16string_view text, const CharComparerPtr& comparer, Words&& words) {
    return AhoCorasick(comparer, std::forward<Words>(words)).Search(text);
  }
  static MatchSequence Contains(std::u16string_view text, const CharComparerPtr& comparer,
                                std::initializer_list<std::u16string_view> words) {
    return AhoCorasick(comparer, words).Search(text);
  }
};

}  // namespace bc::support::word_matcher
