#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/sim_framework/physics2d/collider_proxy2d.h"

namespace bc::fw {

// Sort-and-sweep over the bounds' x range: the index pairs (i < j into
// `proxies`) whose bounds, each grown by `margin`, overlap; sorted by (i, j).
// Proxies given in entity order therefore give pairs in entity order.
std::vector<std::pair<uint32_t, uint32_t>> FindBoundsPairs(std::span<const ColliderProxy2D> proxies, FP margin);

// The same pairs by testing every pair: the reference the sweep is measured
// and checked against.
std::vector<std::pair<uint32_t, uint32_t>> FindBoundsPairsBruteForce(std::span<const ColliderProxy2D> proxies,
                                                                     FP margin);

using PairFinder2D = std::vector<std::pair<uint32_t, uint32_t>> (*)(std::span<const ColliderProxy2D>, FP);

}  // namespace bc::fw
