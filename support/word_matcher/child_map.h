#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/word_matcher/char_comparer.h"

namespace bc::support::word_matcher {

class Trie;

// A node's children: keyed by character under the automaton's comparer and
// enumerated in the order of adding. Most nodes have few children, so small
// maps are scanned; a hash index is built once a map grows.
class ChildMap {
 public:
  using Entry = std::pair<char16_t, Trie*>;

  explicit ChildMap(CharComparerPtr comparer);

  Trie* Find(char16_t c) const;
  // False, and nothing changes, when a key equal under the comparer is present.
  bool TryAdd(char16_t c, Trie* child);

  const std::vector<Entry>& Entries() const { return entries_; }
  std::size_t Count() const { return entries_.size(); }
  const CharComparerPtr& Comparer() const { return comparer_; }

 private:
  struct Hash {
    const CharComparer* comparer;
    std::size_t operator()(char16_t c) const { return comparer->GetHashCode(c); }
  };
  struct Equal {
    const CharComparer* comparer;
    bool operator()(char16_t a, char16_t b) const { return comparer->Equals(a, b); }
  };
  using Index = std::unordered_map<char16_t, Trie*, Hash, Equal>;

  static constexpr std::size_t kScanLimit = 8;

  CharComparerPtr comparer_;
  std::vector<Entry> entries_;
  std::unique_ptr<Index> index_;
};

}  // namespace bc::support::word_matcher
