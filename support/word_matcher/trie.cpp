/*
 * Builds the tree of words and converts its nodes to and from binary records. Add appends new
 * nodes to the shared list, and a node's position there is its index, which stands in for a
 * pointer in the records. Reading a record turns indices back into pointers at once, so the list
 * must already hold the nodes it names.
 */
#include "support/word_matcher/trie.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/errors.h"
#include "support/word_matcher/converter.h"

namespace bc::support::word_matcher {
namespace {

// 2 bytes of character, 4 of parent index, 4 of failure index and 1 of word flag.
constexpr std::size_t kRecordHeader = 11;
// 2 bytes of key and 4 of child index.
constexpr std::size_t kChildEntry = 6;

// Maps -1, which Serialize writes for a missing parent or failure link, back to null; `field` just
// names the culprit in the message.
Trie* NodeAt(NodeList& nodes, int32_t index, const char* field) {
  if (index == -1) return nullptr;
  if (index < 0 || static_cast<std::size_t>(index) >= nodes.size()) {
    throw core::ArgumentOutOfRangeException(std::string(field) + " index " + std::to_string(index) +
                                            " is outside the " + std::to_string(nodes.size()) +
                                            " nodes");
  }
  return nodes[static_cast<std::size_t>(index)].get();
}

}  // namespace

Trie::Trie(NodeList& loaded_nodes, int32_t index, CharComparerPtr comparer)
    : Trie(loaded_nodes, index, u'\0', std::move(comparer)) {}

Trie::Trie(NodeList& loaded_nodes, int32_t index, char16_t character, CharComparerPtr comparer)
    : loaded_nodes_(&loaded_nodes), index_(index), character_(character), next_(std::move(comparer)) {}

Trie& Trie::Add(std::u16string_view word) {
  if (word.empty()) {
    throw core::ArgumentOutOfRangeException("a word needs at least one character (Parameter 'word')");
  }
  // Walks down instead of recursing, so a long word cannot exhaust the stack.
  Trie* node = this;
  for (const char16_t c : word) {
    Trie* child = node->next_.Find(c);
    if (child == nullptr) {
      NodeList& nodes = *loaded_nodes_;
      if (nodes.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw core::InvalidOperationException("the automaton cannot hold more nodes");
      }
      // The list's size before the append becomes the index, which keeps node i at position i.
      auto created =
          std::make_unique<Trie>(nodes, static_cast<int32_t>(nodes.size()), c, node->Comparer());
      created->parent_ = node;
      child = created.get();
      node->next_.TryAdd(c, child);
      // The list may reallocate here, but it moves the owning pointers and not the nodes, so
      // `child` and the links stay valid.
      nodes.push_back(std::move(created));
    }
    node = child;
  }
  // Adding "he" after "hers" creates no node and just sets this flag on the existing one.
  node->is_word_ = true;
  return *node;
}

Trie* Trie::ExploreFailLink(std::u16string_view s) {
  Trie* node = this;
  for (const char16_t c : s) {
    node = node->next_.Find(c);
    if (node == nullptr) return nullptr;
  }
  return node;
}

// Climbs to the root, whose own character is left out, so the letters arrive last first and are
// reversed at the end.
std::u16string Trie::Word() const {
  std::u16string word;
  for (const Trie* node = this; node->parent_ != nullptr; node = node->parent_) {
    word.push_back(node->character_);
  }
  std::reverse(word.begin(), word.end());
  return word;
}

std::size_t Trie::Depth() const {
  std::size_t depth = 0;
  for (const Trie* node = this; node->parent_ != nullptr; node = node->parent_) ++depth;
  return depth;
}

std::vector<uint8_t> Trie::Serialize() const {
  std::vector<uint8_t> record(kRecordHeader + kChildEntry * next_.Count());
  std::span<uint8_t> out(record);
  Converter::WriteCharacter(out, character_);
  Converter::WriteInt(out, parent_ ? parent_->index_ : -1);
  Converter::WriteInt(out, fail_ ? fail_->index_ : -1);
  Converter::WriteBool(out, is_word_);
  for (const auto& [key, child] : next_.Entries()) {
    Converter::WriteCharacter(out, key);
    Converter::WriteInt(out, child->index_);
  }
  return record;
}

void Trie::Deserialize(std::span<const uint8_t> record) {
  std::span<const uint8_t> in = record;
  character_ = Converter::ReadCharacter(in);
  const int32_t parent = Converter::ReadInt(in);
  const int32_t fail = Converter::ReadInt(in);
  is_word_ = Converter::ReadBool(in);
  parent_ = NodeAt(*loaded_nodes_, parent, "parent");
  fail_ = NodeAt(*loaded_nodes_, fail, "fail");
  // The record stores no child count: entries run to its end, so the span passed in must stop
  // exactly there.
  while (!in.empty()) {
    const char16_t key = Converter::ReadCharacter(in);
    Trie* child = NodeAt(*loaded_nodes_, Converter::ReadInt(in), "child");
    if (child == nullptr) throw core::ArgumentOutOfRangeException("child index -1 names no node");
    // Equality is the comparer's, so keys that differ as numbers can still collide, such as 'a'
    // and 'A' when case is ignored.
    if (!next_.TryAdd(key, child)) {
      throw core::ArgumentException("An item with the same key has already been added. Key: " +
                                    std::to_string(static_cast<unsigned>(key)));
    }
  }
}

}  // namespace bc::support::word_matcher
