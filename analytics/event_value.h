#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/json.h"

namespace bc::analytics {

class EventValue;

// A list of event values.
using EventValueList = std::vector<EventValue>;

// Text-keyed map of event values that keeps insertion order (records and the
// match events rely on it); setting an existing key replaces its value in place.
class EventValueMap {
 public:
  using Entry = std::pair<std::string, EventValue>;

  EventValueMap() = default;
  EventValueMap(std::initializer_list<Entry> entries);

  void Set(std::string_view key, EventValue value);
  const EventValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // Defined below EventValue: clang instantiates the vector's members here,
  // where EventValue is still incomplete.
  std::size_t Size() const;
  bool Empty() const;
  std::vector<Entry>::const_iterator begin() const;
  std::vector<Entry>::const_iterator end() const;

  friend bool operator==(const EventValueMap&, const EventValueMap&);

 private:
  std::vector<Entry> entries_;
};

// Any value a game event parameter may hold: absent, a boolean, one of the
// integer widths the sinks render as decimal text, a float or double, a text,
// a map or a list.
class EventValue {
 public:
  using Storage = std::variant<std::monostate, bool, std::int16_t, std::int32_t, std::uint32_t, std::int64_t, float,
                               double, std::string, EventValueMap, EventValueList>;

  EventValue() = default;
  EventValue(std::nullptr_t) {}
  EventValue(bool value) : storage_(value) {}
  EventValue(std::int16_t value) : storage_(value) {}
  EventValue(std::int32_t value) : storage_(value) {}
  EventValue(std::uint32_t value) : storage_(value) {}
  EventValue(std::int64_t value) : storage_(value) {}
  EventValue(float value) : storage_(value) {}
  EventValue(double value) : storage_(value) {}
  EventValue(std::string value) : storage_(std::move(value)) {}
  EventValue(std::string_view value) : storage_(std::string(value)) {}
  EventValue(const char* value) : storage_(std::string(value)) {}
  EventValue(EventValueMap value) : storage_(std::move(value)) {}
  EventValue(EventValueList value) : storage_(std::move(value)) {}

  const Storage& Get() const { return storage_; }
  bool IsAbsent() const { return std::holds_alternative<std::monostate>(storage_); }
  template <typename T>
  bool Is() const {
    return std::holds_alternative<T>(storage_);
  }
  // The held value of type T, or null when it holds another type.
  template <typename T>
  const T* As() const {
    return std::get_if<T>(&storage_);
  }

  friend bool operator==(const EventValue& a, const EventValue& b) { return a.storage_ == b.storage_; }

 private:
  Storage storage_;
};

inline std::size_t EventValueMap::Size() const { return entries_.size(); }
inline bool EventValueMap::Empty() const { return entries_.empty(); }
inline std::vector<EventValueMap::Entry>::const_iterator EventValueMap::begin() const { return entries_.begin(); }
inline std::vector<EventValueMap::Entry>::const_iterator EventValueMap::end() const { return entries_.end(); }

// The value's own JSON form, as the offline cache stores it: numbers stay
// numbers (a float is written by its shortest text, so 0.1f stores as 0.1),
// maps become objects in insertion order, absent becomes null.
core::Json ToJson(const EventValue& value);
void to_json(core::Json& json, const EventValue& value);

// The plain value of a JSON token: objects become maps and arrays lists
// (recursively); whole numbers become 64-bit integers, other numbers doubles.
EventValue EventValueFromJson(const core::Json& json);

}  // namespace bc::analytics
