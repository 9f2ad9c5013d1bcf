#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace bc::relay {

// A room's custom property key: the game's numeric keys or the text keys
// that lobbies see.
using PropertyKey = std::variant<std::int32_t, std::string>;
// The value kinds a property may hold on the wire.
using PropertyValue = std::variant<std::int32_t, std::int64_t, std::string, bool, std::uint8_t, std::vector<std::byte>>;

// Custom properties in the order they were first set: rooms are created
// with their properties in a fixed order and peers see that order.
class PropertyTable {
 public:
  using Entry = std::pair<PropertyKey, PropertyValue>;

  // Replaces the value of an existing key in place, else appends.
  void Set(PropertyKey key, PropertyValue value);
  // Set for every entry of `other`, in its order.
  void Merge(const PropertyTable& other);
  bool Contains(const PropertyKey& key) const { return Find(key) != nullptr; }
  const PropertyValue* Find(const PropertyKey& key) const;
  // The value when the key holds that kind, else none.
  template <typename T>
  std::optional<T> Get(const PropertyKey& key) const {
    const PropertyValue* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (const T* t = std::get_if<T>(v)) return *t;
    return std::nullopt;
  }
  bool Remove(const PropertyKey& key);

  const std::vector<Entry>& Entries() const { return entries_; }
  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  bool operator==(const PropertyTable&) const = default;

 private:
  std::vector<Entry> entries_;
};

// "1" for a numeric key, the text itself for a text key.
std::string KeyText(const PropertyKey& key);

}  // namespace bc::relay
