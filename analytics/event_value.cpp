/*
 * Implements the ordered map by linear search over a vector, and converts event values to and from
 * JSON by recursion through maps and lists. The round trip keeps the value but not the exact type:
 * an int16 5 is written as 5 and comes back as an int64 5, which no longer compares equal to the
 * original.
 */
#include "analytics/event_value.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace bc::analytics {

// Goes through Set, so a repeated key keeps its first position with its last value: a=1, b=2, a=3
// gives a=3, b=2.
EventValueMap::EventValueMap(std::initializer_list<Entry> entries) {
  for (const auto& entry : entries) Set(entry.first, entry.second);
}

void EventValueMap::Set(std::string_view key, EventValue value) {
  for (auto& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

// The pointer refers into the vector, so a later Set that appends may invalidate it.
const EventValue* EventValueMap::Find(std::string_view key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

// Order counts: the same entries inserted in another order compare unequal.
bool operator==(const EventValueMap& a, const EventValueMap& b) { return a.entries_ == b.entries_; }

namespace {

// A float widened to the double that its shortest text names, so that the
// stored number reads back as the value the caller wrote.
double WidenByText(float value) {
  // The last byte is held back for the terminator strtod needs. A plain cast of 0.1f would give
  // about 0.10000000149, while going through "0.1" gives the double 0.1.
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, value);
  if (error != std::errc{}) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(buffer.data(), nullptr);
}

struct JsonOf {
  core::Json operator()(std::monostate) const { return nullptr; }
  core::Json operator()(float v) const { return WidenByText(v); }
  core::Json operator()(const EventValueMap& map) const {
    core::Json object = core::Json::object();
    for (const auto& [key, value] : map) object[key] = ToJson(value);
    return object;
  }
  core::Json operator()(const EventValueList& list) const {
    core::Json array = core::Json::array();
    for (const auto& value : list) array.push_back(ToJson(value));
    return array;
  }
  // Takes the booleans, integers, doubles and strings; the exact non-template overloads win for
  // the other types.
  template <typename T>
  core::Json operator()(const T& v) const {
    return v;
  }
};

}  // namespace

core::Json ToJson(const EventValue& value) { return std::visit(JsonOf{}, value.Get()); }

void to_json(core::Json& json, const EventValue& value) { json = ToJson(value); }

EventValue EventValueFromJson(const core::Json& json) {
  switch (json.type()) {
    case core::Json::value_t::object: {
      EventValueMap map;
      for (const auto& [key, value] : json.items()) map.Set(key, EventValueFromJson(value));
      return map;
    }
    case core::Json::value_t::array: {
      EventValueList list;
      list.reserve(json.size());
      for (const auto& value : json) list.push_back(EventValueFromJson(value));
      return list;
    }
    case core::Json::value_t::string:
      return json.get<std::string>();
    case core::Json::value_t::boolean:
      return json.get<bool>();
    case core::Json::value_t::number_integer:
      return json.get<std::int64_t>();
    // The parser reports non-negative whole numbers as unsigned, so an ordinary 5 lands here and
    // becomes an int64. Above 9223372036854775807 the value becomes a double and may lose low
    // digits.
    case core::Json::value_t::number_unsigned: {
      const auto value = json.get<std::uint64_t>();
      if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(value);
      }
      return static_cast<double>(value);
    }
    case core::Json::value_t::number_float:
      return json.get<double>();
    // Null, among others, becomes the absent value.
    default:
      return {};
  }
}

}  // namespace bc::analytics
