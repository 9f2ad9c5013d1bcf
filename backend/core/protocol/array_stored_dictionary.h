#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/core/protocol/culture_text_order.h"
#include "platform/core/errors.h"

namespace bc::backend {

// A dictionary from text keys to values that a document database stores as
// an array of key-value elements (Elements). Everything but Elements is the
// plain dictionary: enumeration, Keys and Values follow the map's own order
// (keys in byte order), while Elements lists the entries in culture-
// sensitive key order.
template <typename V>
class ArrayStoredDictionary {
 public:
  // One stored entry of the array form.
  struct Element {
    std::string Key;
    V Value{};

    bool operator==(const Element&) const = default;
  };

  using Pair = std::pair<std::string, V>;
  using Map = std::map<std::string, V, std::less<>>;
  using value_type = typename Map::value_type;
  using const_iterator = typename Map::const_iterator;
  using iterator = const_iterator;

  ArrayStoredDictionary() = default;
  // Fails at the first key that occurs twice.
  explicit ArrayStoredDictionary(const std::vector<Pair>& pairs) {
    for (const auto& [key, value] : pairs) Add(key, value);
  }

  // Adds a new key; a key already present fails.
  void Add(std::string key, V value) {
    const auto [at, added] = dict_.try_emplace(std::move(key), std::move(value));
    if (!added) {
      std::string message = "An item with the same key has already been added. Key: ";
      message.append(at->first);
      throw core::ArgumentException(message);
    }
  }
  void Add(const Pair& item) { Add(item.first, item.second); }

  // The value of a key; a missing key fails.
  const V& Get(std::string_view key) const {
    const auto at = dict_.find(key);
    if (at == dict_.end()) {
      std::string message = "The given key '";
      message.append(key).append("' was not present in the dictionary.");
      throw core::KeyNotFoundException(message);
    }
    return at->second;
  }
  // Adds the key or replaces its value.
  void Set(std::string key, V value) { dict_.insert_or_assign(std::move(key), std::move(value)); }

  // The value of a key, or null when the key is missing.
  const V* TryGetValue(std::string_view key) const {
    const auto at = dict_.find(key);
    return at == dict_.end() ? nullptr : &at->second;
  }

  bool ContainsKey(std::string_view key) const { return dict_.find(key) != dict_.end(); }
  // Whether the key is present with an equal value.
  bool Contains(const Pair& item) const {
    const V* value = TryGetValue(item.first);
    return value != nullptr && *value == item.second;
  }

  bool Remove(std::string_view key) {
    const auto at = dict_.find(key);
    if (at == dict_.end()) return false;
    dict_.erase(at);
    return true;
  }
  // Removes the key only while it holds an equal value.
  bool Remove(const Pair& item) {
    if (!Contains(item)) return false;
    return Remove(std::string_view(item.first));
  }

  void Clear() { dict_.clear(); }
  std::size_t Count() const { return dict_.size(); }
  bool IsReadOnly() const { return false; }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    keys.reserve(dict_.size());
    for (const auto& entry : dict_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(dict_.size());
    for (const auto& entry : dict_) values.push_back(entry.second);
    return values;
  }

  // Copies the entries, in enumeration order, into `array` from `index` on.
  void CopyTo(std::span<Pair> array, std::size_t index) const {
    if (index > array.size()) {
      throw core::ArgumentOutOfRangeException(
          "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter "
          "'index')");
    }
    if (array.size() - index < dict_.size()) {
      throw core::ArgumentException(
          "Destination array is not long enough to copy all the items in the collection. Check array index and "
          "length.");
    }
    for (const auto& entry : dict_) array[index++] = Pair(entry.first, entry.second);
  }

  const_iterator begin() const { return dict_.begin(); }
  const_iterator end() const { return dict_.end(); }

  // The array form the document mapping stores: a new element per entry,
  // in culture-sensitive key order.
  std::vector<Element> Elements() const {
    std::vector<std::string_view> keys;
    keys.reserve(dict_.size());
    for (const auto& entry : dict_) keys.emplace_back(entry.first);
    std::vector<const typename Map::value_type*> entries;
    entries.reserve(dict_.size());
    for (const auto& entry : dict_) entries.push_back(&entry);
    std::vector<Element> elements;
    elements.reserve(dict_.size());
    for (const std::size_t i : CultureSortedOrder(keys)) elements.push_back({entries[i]->first, entries[i]->second});
    return elements;
  }
  // Replaces the entries with the array's, added in array order: a key that
  // occurs twice fails, and the elements before it stay added.
  void SetElements(std::span<const Element> elements) {
    dict_.clear();
    for (const auto& element : elements) Add(element.Key, element.Value);
  }

 private:
  Map dict_;
};

}  // namespace bc::backend
