#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/word_matcher/sequence.h"
#include "support/word_matcher/trie.h"
#include "support/word_matcher/word_match.h"

namespace bc::support::word_matcher {

// One pass of a search. It keeps the node list and its own copy of the text
// alive, so a sequence may outlive the automaton handle that made it.
class SearchEnumerator {
 public:
  SearchEnumerator(std::shared_ptr<const NodeList> nodes, std::shared_ptr<const std::u16string> text);

  bool MoveNext();
  const WordMatch& Current() const { return current_; }

 private:
  std::shared_ptr<const NodeList> nodes_;
  std::shared_ptr<const std::u16string> text_;
  std::size_t next_position_ = 0;
  const Trie* state_ = nullptr;
  // The next node of the failure chain still to report at the current position.
  const Trie* pending_ = nullptr;
  WordMatch current_;
};

class SearchSource {
 public:
  SearchSource(std::shared_ptr<const NodeList> nodes, std::u16string_view text)
      : nodes_(std::move(nodes)), text_(std::make_shared<const std::u16string>(text)) {}
  SearchEnumerator GetEnumerator() const { return SearchEnumerator(nodes_, text_); }

 private:
  std::shared_ptr<const NodeList> nodes_;
  std::shared_ptr<const std::u16string> text_;
};

// Every match in the text, by end position, the longest first at one end.
using MatchSequence = LazySequence<SearchSource>;

// Words in depth-first pre-order, children in the order of their first insertion.
class WordEnumerator {
 public:
  explicit WordEnumerator(std::shared_ptr<const NodeList> nodes);

  bool MoveNext();
  const std::u16string& Current() const { return current_; }

 private:
  std::shared_ptr<const NodeList> nodes_;
  std::vector<const Trie*> stack_;
  std::u16string current_;
};

}  // namespace bc::support::word_matcher
