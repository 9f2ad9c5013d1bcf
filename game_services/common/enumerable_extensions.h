#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>

#include "shell/Common/well512.h"

namespace bc::game_services::EnumerableExtensions {

// `action` on each element in order; none does nothing.
template <std::ranges::input_range R, typename F>
void ForEach(R&& source, F&& action) {
  for (auto&& element : source) action(element);
}
template <std::ranges::input_range R, typename F>
void ForEach(R* source, F&& action) {
  if (source != nullptr) ForEach(*source, std::forward<F>(action));
}

// True for none or a sequence without elements.
template <std::ranges::sized_range R>
bool IsNullOrEmpty(const R& data) {
  return std::ranges::empty(data);
}
template <std::ranges::sized_range R>
bool IsNullOrEmpty(const R* data) {
  return data == nullptr || std::ranges::empty(*data);
}
// A list member that may be absent.
template <std::ranges::sized_range R>
bool IsNullOrEmpty(const std::optional<R>& data) {
  return !data || std::ranges::empty(*data);
}

// Fisher-Yates in place with the shared generator: each position from the
// last down to the second swaps with one at or before it. Fewer than two
// elements draw nothing.
template <std::ranges::random_access_range R>
void Shuffle(R& values) {
  const auto count = static_cast<std::int32_t>(std::ranges::size(values));
  auto first = std::ranges::begin(values);
  for (std::int32_t n = count - 1; n >= 1; --n) {
    const std::int32_t k = shell::shared::Well512::Next(n + 1);
    using std::swap;
    swap(first[n], first[k]);
  }
}

}  // namespace bc::game_services::EnumerableExtensions
