#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace bc::data {

// Editor hint: the inspector widths of the key and value columns of a
// dictionary field. No effect at run time.
struct SplitAttribute {
  float Key = 0;
  float Value = 0;
};

// Non-generic base of every serialisable dictionary.
class UDictionaryBase {
 public:
  virtual ~UDictionaryBase() = default;
};

// A dictionary stored as two parallel lists, so that authored assets can save
// and edit it; lookups go through a map built from the lists on first use.
// The first occurrence of a duplicated key wins. Enumeration follows the
// order of insertion, which simulation assets rely on for determinism.
template <typename TKey, typename TValue>
class UDictionary : public UDictionaryBase {
 public:
  using Pair = std::pair<TKey, TValue>;

  // The insertion-ordered lookup built from the lists.
  class Lookup {
   public:
    std::size_t size() const { return pairs_.size(); }
    bool contains(const TKey& key) const { return index_.contains(key); }
    const TValue* find(const TKey& key) const {
      auto it = index_.find(key);
      return it == index_.end() ? nullptr : &pairs_[it->second].second;
    }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

   private:
    friend class UDictionary;
    bool insert(const TKey& key, const TValue& value) {
      if (index_.contains(key)) return false;
      index_.emplace(key, pairs_.size());
      pairs_.emplace_back(key, value);
      return true;
    }
    void assign(const TKey& key, const TValue& value) {
      auto it = index_.find(key);
      if (it == index_.end()) {
        insert(key, value);
      } else {
        pairs_[it->second].second = value;
      }
    }
    bool erase(const TKey& key) {
      auto it = index_.find(key);
      if (it == index_.end()) return false;
      const std::size_t at = it->second;
      index_.erase(it);
      pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(at));
      for (auto& entry : index_) {
        if (entry.second > at) --entry.second;
      }
      return true;
    }
    std::vector<Pair> pairs_;
    std::map<TKey, std::size_t> index_;
  };

  UDictionary() = default;
  UDictionary(std::vector<TKey> keys, std::vector<TValue> values)
      : keys_(std::move(keys)), values_(std::move(values)) {}
  UDictionary(const UDictionary& other) : keys_(other.keys_), values_(other.values_) {}
  UDictionary& operator=(const UDictionary& other) {
    keys_ = other.keys_;
    values_ = other.values_;
    cache_.reset();
    return *this;
  }
  UDictionary(UDictionary&&) noexcept = default;
  UDictionary& operator=(UDictionary&&) noexcept = default;

  std::vector<TKey>& Keys() { return keys_; }
  const std::vector<TKey>& Keys() const { return keys_; }
  std::vector<TValue>& Values() { return values_; }
  const std::vector<TValue>& Values() const { return values_; }
  std::size_t Count() const { return keys_.size(); }
  bool IsReadOnly() const { return false; }
  bool Cached() const { return cache_.has_value(); }

  const Lookup& Dictionary() const {
    if (!cache_) Build();
    return *cache_;
  }

  const TValue& operator[](const TKey& key) const {
    const TValue* value = Dictionary().find(key);
    if (value == nullptr) throw core::KeyNotFoundException(NotFoundMessage(key));
    return *value;
  }

  // Replaces the value at the key's first position in the lists (and in the
  // lookup when it exists), or adds the pair when the key is not listed.
  void Set(const TKey& key, const TValue& value) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      if (keys_[i] == key) {
        if (i < values_.size()) values_[i] = value;
        if (cache_) cache_->assign(key, value);
        return;
      }
    }
    Add(key, value);
  }

  bool TryGetValue(const TKey& key, TValue& value) const {
    const TValue* found = Dictionary().find(key);
    if (found == nullptr) return false;
    value = *found;
    return true;
  }
  bool ContainsKey(const TKey& key) const { return Dictionary().contains(key); }
  // Only the key is compared.
  bool Contains(const Pair& pair) const { return ContainsKey(pair.first); }

  // Appends to both lists; a key that the built lookup already holds is
  // refused by the lookup after the lists took it.
  void Add(const TKey& key, const TValue& value) {
    keys_.push_back(key);
    values_.push_back(value);
    if (cache_ && !cache_->insert(key, value)) {
      throw core::ArgumentException(DuplicateMessage(key));
    }
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }

  // Removes the key's first position from both lists and the key from the
  // lookup; false when the key is not listed.
  bool Remove(const TKey& key) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      if (keys_[i] == key) {
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < values_.size()) values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(i));
        if (cache_) cache_->erase(key);
        return true;
      }
    }
    return false;
  }
  bool Remove(const Pair& pair) { return Remove(pair.first); }

  void Clear() {
    keys_.clear();
    values_.clear();
    if (cache_) cache_.emplace();
  }

  void CopyTo(std::span<Pair> array, std::size_t start) const {
    const Lookup& lookup = Dictionary();
    if (start > array.size() || array.size() - start < lookup.size()) {
      throw core::ArgumentException("Destination array is not long enough to copy all the items in the collection.");
    }
    std::size_t at = start;
    for (const auto& pair : lookup) array[at++] = pair;
  }

  auto begin() const { return Dictionary().begin(); }
  auto end() const { return Dictionary().end(); }

 private:
  void Build() const {
    cache_.emplace();
    // Lists of different lengths (hand-edited files) pair up to the shorter.
    const std::size_t n = std::min(keys_.size(), values_.size());
    for (std::size_t i = 0; i < n; ++i) {
      if constexpr (requires { keys_[i] == nullptr; }) {
        if (keys_[i] == nullptr) continue;
      }
      cache_->insert(keys_[i], values_[i]);
    }
  }

  static std::string KeyText(const TKey& key) {
    if constexpr (fmt::is_formattable<TKey>::value) {
      return fmt::format("{}", key);
    } else {
      return {};
    }
  }
  static std::string NotFoundMessage(const TKey& key) {
    return "The given key '" + KeyText(key) + "' was not present in the dictionary.";
  }
  static std::string DuplicateMessage(const TKey& key) {
    return "An item with the same key has already been added. Key: " + KeyText(key);
  }

  std::vector<TKey> keys_;
  std::vector<TValue> values_;
  mutable std::optional<Lookup> cache_;
};

// Stored form in authored files: {"keys": [...], "values": [...]}.
template <typename TKey, typename TValue>
void to_json(core::Json& json, const UDictionary<TKey, TValue>& dictionary) {
  json = core::Json{{"keys", dictionary.Keys()}, {"values", dictionary.Values()}};
}

template <typename TKey, typename TValue>
void from_json(const core::Json& json, UDictionary<TKey, TValue>& dictionary) {
  std::vector<TKey> keys;
  std::vector<TValue> values;
  core::ReadField(json, "keys", keys);
  core::ReadField(json, "values", values);
  dictionary = UDictionary<TKey, TValue>(std::move(keys), std::move(values));
}

}  // namespace bc::data
