/*
 * Keeps the children in a vector and, past kScanLimit entries, also in a hash index that points to
 * the same nodes. Scan and index ask the same comparer, so keys match by its rules either way.
 */
#include "support/word_matcher/child_map.h"

namespace bc::support::word_matcher {

ChildMap::ChildMap(CharComparerPtr comparer) : comparer_(std::move(comparer)) {}

Trie* ChildMap::Find(char16_t c) const {
  if (index_) {
    const auto it = index_->find(c);
    return it == index_->end() ? nullptr : it->second;
  }
  for (const auto& [key, child] : entries_) {
    if (comparer_->Equals(key, c)) return child;
  }
  return nullptr;
}

bool ChildMap::TryAdd(char16_t c, Trie* child) {
  if (Find(c) != nullptr) return false;
  entries_.emplace_back(c, child);
  if (index_) {
    index_->emplace(c, child);
  } else if (entries_.size() > kScanLimit) {
    // Built on the ninth entry, with room for 18; the new entry is already in the vector, so the
    // loop below indexes it too.
    index_ = std::make_unique<Index>(entries_.size() * 2, Hash{comparer_.get()}, Equal{comparer_.get()});
    for (const auto& [key, node] : entries_) index_->emplace(key, node);
  }
  return true;
}

}  // namespace bc::support::word_matcher
