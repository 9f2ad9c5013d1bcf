#include "platform/relay/property_table.h"

#include <algorithm>

namespace bc::relay {

void PropertyTable::Set(PropertyKey key, PropertyValue value) {
  for (auto& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

void PropertyTable::Merge(const PropertyTable& other) {
  for (const auto& [key, value] : other.entries_) Set(key, value);
}

const PropertyValue* PropertyTable::Find(const PropertyKey& key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

bool PropertyTable::Remove(const PropertyKey& key) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

std::string KeyText(const PropertyKey& key) {
  if (const auto* n = std::get_if<std::int32_t>(&key)) return std::to_string(*n);
  return std::get<std::string>(key);
}

}  // namespace bc::relay
