// The binary form of a built automaton: a comparer code, the node count, then
// each node's record behind its length, all big-endian.
#include <string>

#include "platform/core/errors.h"
#include "support/word_matcher/aho_corasick.h"

namespace bc::support::word_matcher {
namespace {

// A record holds at least character, parent, fail and the word flag.
constexpr std::size_t kSmallestRecord = 11;
// Each record follows a 4-byte length, so a node takes at least 4 + 11 = 15 bytes.
constexpr std::size_t kSmallestEntry = 4 + kSmallestRecord;

// Compares addresses, not behaviour: a separately made OrdinalCharComparer is refused even if it
// compares just like the shared one.
CharComparerName NameOf(const CharComparerPtr& comparer) {
  const CharComparer* instance = comparer.get();
  if (instance == CharComparer::Ordinal().get()) return CharComparerName::Ordinal;
  if (instance == CharComparer::OrdinalIgnoreCase().get()) return CharComparerName::OrdinalIgnoreCase;
  if (instance == CharComparer::InvariantCulture().get()) {
    // The invariant comparers are recognised only to raise a more specific error; the format has
    // no code for them.
    throw core::ArgumentException("Requested value 'InvariantCulture' was not found.");
  }
  if (instance == CharComparer::InvariantCultureIgnoreCase().get()) {
    throw core::ArgumentException("Requested value 'InvariantCultureIgnoreCase' was not found.");
  }
  throw core::InvalidOperationException("comparer is not serializable");
}

// Returns the shared instances themselves, so NameOf recognises the comparer of a loaded automaton
// and it can be serialised again.
const CharComparerPtr& ComparerNamed(CharComparerName name) {
  switch (name) {
    case CharComparerName::Ordinal:
      return CharComparer::Ordinal();
    case CharComparerName::OrdinalIgnoreCase:
      return CharComparer::OrdinalIgnoreCase();
    // Leaves the switch for the throw below, as does a code outside the enumeration.
    case CharComparerName::Unknown:
      break;
  }
  throw core::InvalidOperationException("no shared comparer has the code " +
                                        std::to_string(static_cast<unsigned>(name)));
}

[[noreturn]] void Malformed(const std::string& what) {
  throw core::FormatException("malformed automaton: " + what);
}

// A loaded automaton is walked along parent chains and failure chains, so the
// blob must describe a tree whose links lead strictly upwards; anything else
// would make those walks endless.
void CheckStructure(const NodeList& nodes) {
  // Expects a non-empty list whose records have all been read, since parents, children and links
  // are followed across nodes.
  const Trie& root = *nodes[0];
  if (root.Parent() != nullptr) Malformed("the root has a parent");
  if (root.IsWord()) Malformed("the root is marked as a word");

  std::vector<std::size_t> depth(nodes.size(), 0);
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    const Trie* parent = nodes[i]->Parent();
    // A parent must come earlier in the list. This rules out cycles and means the parent's depth
    // is already known when the child's is computed in the same pass.
    if (parent == nullptr || static_cast<std::size_t>(parent->Index()) >= i) {
      Malformed("node " + std::to_string(i) + " has no parent below its own index");
    }
    depth[i] = depth[static_cast<std::size_t>(parent->Index())] + 1;
  }

  std::vector<bool> listed(nodes.size(), false);
  for (const auto& node : nodes) {
    for (const auto& [key, child] : node->Next().Entries()) {
      const auto index = static_cast<std::size_t>(child->Index());
      // Also catches the root listed as a child, because its parent is null and no listing node
      // is.
      if (child->Parent() != node.get()) {
        Malformed("node " + std::to_string(index) + " is listed by node " +
                  std::to_string(node->Index()) + ", which is not its parent");
      }
      if (listed[index]) Malformed("node " + std::to_string(index) + " is listed twice");
      // Uses the automaton's own comparer, so with case ignored a child 'a' may be listed under
      // the key 'A'.
      if (!node->Comparer()->Equals(key, child->Character())) {
        Malformed("node " + std::to_string(index) + " is listed under another character");
      }
      listed[index] = true;
    }
  }
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    if (!listed[i]) Malformed("node " + std::to_string(i) + " is not listed by its parent");
    const Trie* fail = nodes[i]->Fail();
    // No link at all is valid, but a link to the root is not. Otherwise the target must be less
    // deep: a node at depth 3 may link to depth 1 or 2. Depth thus falls with each link followed,
    // and the chain must end.
    if (fail != nullptr &&
        (fail->Index() == 0 || depth[static_cast<std::size_t>(fail->Index())] >= depth[i])) {
      Malformed("the failure link of node " + std::to_string(i) + " does not lead to a shallower node");
    }
  }
  if (root.Fail() != nullptr) Malformed("the root has a failure link");
}

}  // namespace

std::vector<uint8_t> AhoCorasick::Serialize(const AhoCorasick& automaton) {
  // Done first, so an automaton whose comparer has no code fails before any record is built.
  const CharComparerName name = NameOf(automaton.Comparer());
  std::vector<std::vector<uint8_t>> records;
  records.reserve(automaton.LoadedNodes().size());
  // One byte for the comparer code and four for the node count. Two records of 11 bytes make 5 +
  // 15 + 15 = 35.
  std::size_t total = 5;
  for (const auto& node : automaton.LoadedNodes()) {
    records.push_back(node->Serialize());
    total += 4 + records.back().size();
  }

  std::vector<uint8_t> bytes(total);
  // The converter calls move this view forward past what they write, so their order is the layout
  // of the format; Deserialize must read in the same order.
  std::span<uint8_t> out(bytes);
  Converter::WriteCharComparerName(out, name);
  Converter::WriteInt(out, static_cast<int32_t>(records.size()));
  for (const auto& record : records) {
    Converter::WriteInt(out, static_cast<int32_t>(record.size()));
    auto target = Converter::Slice(out, static_cast<int32_t>(record.size()));
    std::copy(record.begin(), record.end(), target.begin());
  }
  return bytes;
}

AhoCorasick AhoCorasick::Deserialize(std::span<const uint8_t> bytes) {
  std::span<const uint8_t> in = bytes;
  const CharComparerPtr& comparer = ComparerNamed(Converter::ReadCharComparerName(in));
  const int32_t count = Converter::ReadInt(in);
  if (count < 0) throw core::ArgumentOutOfRangeException("negative node count (Parameter 'count')");
  if (count == 0) throw core::ArgumentOutOfRangeException("an automaton needs its root node 0");
  // Checked before anything is allocated: a damaged count must not reserve gigabytes.
  if (static_cast<std::size_t>(count) > in.size() / kSmallestEntry) {
    // A 35-byte blob has 30 bytes left at this point; 30 / 15 = 2, so a count of 3 is refused.
    Malformed(std::to_string(count) + " nodes cannot fit in " + std::to_string(in.size()) + " bytes");
  }

  auto nodes = std::make_shared<NodeList>();
  nodes->reserve(static_cast<std::size_t>(count));
  // All nodes are made before any record is read, because a record can refer to nodes that come
  // later in the list. Each node is given the list itself, which stays at the same address when
  // the shared pointer is moved into the automaton.
  for (int32_t i = 0; i < count; ++i) nodes->push_back(std::make_unique<Trie>(*nodes, i, comparer));
  for (auto& node : *nodes) {
    const int32_t length = Converter::ReadInt(in);
    // The slice confines a node to its own record, so it cannot read into the next one.
    node->Deserialize(Converter::Slice(in, length));
  }
  // Must come before the nodes are wrapped and handed out, since searching and enumerating rely on
  // these links.
  CheckStructure(*nodes);
  return AhoCorasick(std::move(nodes));
}

}  // namespace bc::support::word_matcher
