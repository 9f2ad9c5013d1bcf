#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace bc::backend {

// The two labels an item trace value carries.
struct ItemTraceValueLabel {
  static constexpr std::string_view Normal = "normal";
  static constexpr std::string_view Trace = "trace";
};

// One item's change for an event-log sink: which item, of which type, and
// its count before and after.
struct ItemTraceValue {
  std::string Label = std::string(ItemTraceValueLabel::Trace);
  std::int32_t Id = 0;
  std::int32_t Type = 0;
  std::int64_t Before = 0;
  std::int64_t After = 0;

  bool operator==(const ItemTraceValue&) const = default;
  // "ItemTraceValue { Label = trace, Id = 1, Type = 2, Before = 3, After = 4 }"
  std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, const ItemTraceValue& value);

// The parameters and item values of one item-trace event.
struct ItemTraceLogData {
  std::map<std::string, std::any> EventParams;
  std::vector<ItemTraceValue> EventValues;
};

}  // namespace bc::backend

template <>
struct std::hash<bc::backend::ItemTraceValue> {
  std::size_t operator()(const bc::backend::ItemTraceValue& value) const noexcept;
};
