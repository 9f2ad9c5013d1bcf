#include "support/word_matcher/aho_corasick.h"

#include "platform/core/errors.h"

namespace bc::support::word_matcher {

AhoCorasick::AhoCorasick(CharComparerPtr comparer) : nodes_(std::make_shared<NodeList>()) {
  if (!comparer) throw core::ArgumentNullException::ForParameter("comparer");
  nodes_->push_back(std::make_unique<Trie>(*nodes_, 0, std::move(comparer)));
}

AhoCorasick::AhoCorasick(std::shared_ptr<NodeList> loaded_nodes) : nodes_(std::move(loaded_nodes)) {
  if (!nodes_ || nodes_->empty() || !(*nodes_)[0]) {
    throw core::ArgumentException("a loaded node list needs its root at position 0");
  }
}

Trie& AhoCorasick::Add(std::u16string_view word) { return Root().Add(word); }

void AhoCorasick::LinkAfterInsertion(std::size_t nodes_before) {
  // Links are only computed for nodes without one, so a link made before new
  // paths existed could miss a longer suffix that now is a path, and with it
  // the new words. New nodes therefore relink the whole automaton.
  if (nodes_->size() != nodes_before) {
    for (auto& node : *nodes_) node->SetFail(nullptr);
  }
  BuildFail();
}

void AhoCorasick::BuildFail(Trie* node) {
  Trie& root = Root();
  // Pre-order with an explicit stack: word length must not bound recursion.
  std::vector<Trie*> pending{node != nullptr ? node : &root};
  while (!pending.empty()) {
    Trie* current = pending.back();
    pending.pop_back();
    if (current->Fail() == nullptr) {
      const std::u16string word = current->Word();
      const std::u16string_view view(word);
      for (std::size_t start = 1; start < view.size() && current->Fail() == nullptr; ++start) {
        current->SetFail(root.ExploreFailLink(view.substr(start)));
      }
    }
    const auto& children = current->Next().Entries();
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(it->second);
  }
}

MatchSequence AhoCorasick::Search(std::u16string_view text) const {
  return MatchSequence(SearchSource(nodes_, text));
}

}  // namespace bc::support::word_matcher
