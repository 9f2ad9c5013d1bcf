/*
 * Searches a text by following child edges and failure links, and lists words by a stack walk over
 * the same nodes. Both enumerators start from node 0, so the list must not be empty, and the
 * failure links must be set before a search.
 */
#include "support/word_matcher/search.h"

namespace bc::support::word_matcher {

SearchEnumerator::SearchEnumerator(std::shared_ptr<const NodeList> nodes,
                                   std::shared_ptr<const std::u16string> text)
    : nodes_(std::move(nodes)), text_(std::move(text)) {}

bool SearchEnumerator::MoveNext() {
  const std::u16string& text = *text_;
  const Trie* root = (*nodes_)[0].get();
  for (;;) {
    // Reports resume here: pending_ keeps the rest of the chain between calls, so several words
    // can end at one position.
    while (pending_ != nullptr) {
      const Trie* node = pending_;
      pending_ = node->Fail();
      if (node->IsWord()) {
        current_.Word = node->Word();
        // next_position_ is already past the last character: in "ushers", "she" ends with it at 4,
        // so the index is 4 - 3 = 1.
        current_.Index = static_cast<int32_t>(next_position_ - current_.Word.size());
        return true;
      }
    }
    if (next_position_ >= text.size()) return false;
    const char16_t c = text[next_position_++];

    const Trie* node = state_;
    const Trie* child = nullptr;
    while (node != nullptr && (child = node->Next().Find(c)) == nullptr) node = node->Fail();
    if (node == nullptr) child = root->Next().Find(c);
    // Without a child the next position starts again from the root.
    state_ = child;
    pending_ = child;
  }
}

WordEnumerator::WordEnumerator(std::shared_ptr<const NodeList> nodes) : nodes_(std::move(nodes)) {
  stack_.push_back((*nodes_)[0].get());
}

bool WordEnumerator::MoveNext() {
  while (!stack_.empty()) {
    const Trie* node = stack_.back();
    stack_.pop_back();
    const auto& children = node->Next().Entries();
    // Pushed in reverse so that the first child is popped first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack_.push_back(it->second);
    if (node->IsWord()) {
      current_ = node->Word();
      return true;
    }
  }
  return false;
}

}  // namespace bc::support::word_matcher
