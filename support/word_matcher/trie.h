#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/word_matcher/char_comparer.h"
#include "support/word_matcher/child_map.h"

namespace bc::support::word_matcher {

class Trie;
// Every node of one automaton, node i at position i, the root first.
using NodeList = std::vector<std::unique_ptr<Trie>>;

// One node of the automaton. The node list owns the nodes; parent, failure
// link and children are plain references into that list.
class Trie {
 public:
  Trie(NodeList& loaded_nodes, int32_t index, CharComparerPtr comparer);
  Trie(NodeList& loaded_nodes, int32_t index, char16_t character, CharComparerPtr comparer);
  virtual ~Trie() = default;
  Trie(const Trie&) = delete;
  Trie& operator=(const Trie&) = delete;

  // Inserts the word below this node and returns the node where it ends.
  // Failure links are left alone. An empty word is out of range.
  virtual Trie& Add(std::u16string_view word);
  // Follows the characters of `s` from this node; none as soon as one is missing.
  virtual Trie* ExploreFailLink(std::u16string_view s);

  // The node record of the binary form.
  std::vector<uint8_t> Serialize() const;
  // Fills this node from its record; indices refer to the node list.
  void Deserialize(std::span<const uint8_t> record);

  NodeList& LoadedNodes() const { return *loaded_nodes_; }
  int32_t Index() const { return index_; }
  char16_t Character() const { return character_; }
  ChildMap& Next() { return next_; }
  const ChildMap& Next() const { return next_; }
  bool IsWord() const { return is_word_; }
  void SetIsWord(bool value) { is_word_ = value; }
  Trie* Fail() const { return fail_; }
  void SetFail(Trie* node) { fail_ = node; }
  Trie* Parent() const { return parent_; }
  const CharComparerPtr& Comparer() const { return next_.Comparer(); }

  // Spelled again from the parent chain on every call.
  std::u16string Word() const;
  // Number of edges from the root.
  std::size_t Depth() const;

 private:
  NodeList* loaded_nodes_;
  int32_t index_;
  char16_t character_;
  ChildMap next_;
  bool is_word_ = false;
  Trie* fail_ = nullptr;
  Trie* parent_ = nullptr;
};

}  // namespace bc::support::word_matcher
