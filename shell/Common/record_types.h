#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bc::shell {

// Player records are shared objects: a merge appends the very entry it was
// given, so a later change through the caller's handle shows in the record.
// A list member can be absent (null in a reply) as well as empty, and so can
// a text; entries and nested records are absent when their pointer is null.
template <typename T>
using RecordList = std::optional<std::vector<std::shared_ptr<T>>>;

using RecordText = std::optional<std::string>;

// A list member that exists, empty, from construction.
template <typename T>
RecordList<T> EmptyRecordList() {
  return RecordList<T>(std::in_place);
}

// The first entry of `list` whose `key` member equals `value`, or none (also
// none for an absent list; null entries are passed over).
template <typename T, typename K, typename Owner, typename V>
std::shared_ptr<T> FindRecord(const RecordList<T>& list, K Owner::*key, const V& value) {
  if (!list) return nullptr;
  for (const auto& entry : *list) {
    if (entry && entry.get()->*key == value) return entry;
  }
  return nullptr;
}

}  // namespace bc::shell
