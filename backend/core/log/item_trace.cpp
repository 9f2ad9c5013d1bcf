/*
 * Gives item trace values their text form and their hash, for printing and for use as keys in
 * unordered containers.
 */
#include "backend/core/log/item_trace.h"

#include <fmt/format.h>

namespace bc::backend {

std::string ItemTraceValue::ToString() const {
  return fmt::format("ItemTraceValue {{ Label = {}, Id = {}, Type = {}, Before = {}, After = {} }}", Label, Id, Type,
                     Before, After);
}

std::ostream& operator<<(std::ostream& out, const ItemTraceValue& value) { return out << value.ToString(); }

}  // namespace bc::backend

// Covers the same five members that == compares, so equal values hash alike. Each step depends on
// the seed so far, which makes the order of members count.
std::size_t std::hash<bc::backend::ItemTraceValue>::operator()(const bc::backend::ItemTraceValue& value) const noexcept {
  std::size_t seed = std::hash<std::string>{}(value.Label);
  const auto mix = [&seed](std::size_t part) { seed ^= part + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
  mix(std::hash<std::int32_t>{}(value.Id));
  mix(std::hash<std::int32_t>{}(value.Type));
  mix(std::hash<std::int64_t>{}(value.Before));
  mix(std::hash<std::int64_t>{}(value.After));
  return seed;
}
