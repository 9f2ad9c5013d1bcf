/*
 * Holds the pairs in a plain vector searched from the front, so a lookup, set or removal takes
 * time linear in the entry count. Set keeps keys unique, which lets Find and Remove stop at the
 * first match.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bc::core {

// Text-to-text map that keeps insertion order; setting an existing key
// replaces its value in place. Keys compare exactly (case-sensitive).
class TextMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  TextMap() = default;
  // Goes through Set, so {a:1, b:2, a:3} ends as a:3, b:2.
  TextMap(std::initializer_list<Entry> entries) {
    for (const auto& e : entries) Set(e.first, e.second);
  }

  void Set(std::string_view key, std::string_view value) {
    for (auto& e : entries_) {
      if (e.first == key) {
        e.second = std::string(value);
        return;
      }
    }
    entries_.emplace_back(std::string(key), std::string(value));
  }

  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // The pointer refers into the vector: a Set that adds a key, or a Remove, may invalidate it. Get
  // returns a copy instead.
  const std::string* Find(std::string_view key) const {
    for (const auto& e : entries_) {
      if (e.first == key) return &e.second;
    }
    return nullptr;
  }

  std::optional<std::string> Get(std::string_view key) const {
    const auto* v = Find(key);
    return v ? std::optional<std::string>(*v) : std::nullopt;
  }

  bool Remove(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == key) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Compares the vectors, so equal maps need the same insertion order too.
  friend bool operator==(const TextMap&, const TextMap&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace bc::core
