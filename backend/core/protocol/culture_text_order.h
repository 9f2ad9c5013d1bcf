#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace bc::backend {

// The positions of `texts` in ascending culture-sensitive order (the root
// collation: letters before their capitals, accents after the bare letter,
// unlike byte order), equal texts keeping their order.
std::vector<std::size_t> CultureSortedOrder(const std::vector<std::string_view>& texts);

}  // namespace bc::backend
