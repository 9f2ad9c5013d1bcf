#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace bc::backend {

// -1, 0 or 1 as `a` orders before, alike or after `b` in the culture-
// sensitive order (the root collation: letters before their capitals,
// accents after the bare letter, unlike byte order).
int CultureCompare(std::string_view a, std::string_view b);

// The positions of `texts` in ascending culture-sensitive order (as
// CultureCompare), equal texts keeping their order.
std::vector<std::size_t> CultureSortedOrder(const std::vector<std::string_view>& texts);

}  // namespace bc::backend
