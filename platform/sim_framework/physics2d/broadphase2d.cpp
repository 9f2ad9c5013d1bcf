/*
 * Finds the pairs of proxies whose bounds come within a margin of each other, once by sorting on
 * the left edge and sweeping, once by testing each pair. Both use inclusive comparisons and put
 * the smaller index first, so their results can be compared element by element.
 */
#include "platform/sim_framework/physics2d/broadphase2d.h"

#include <algorithm>

namespace bc::fw {

std::vector<std::pair<uint32_t, uint32_t>> FindBoundsPairs(std::span<const ColliderProxy2D> proxies, FP margin) {
  // Sorted as small keys (left edge, then index); the sweep then reads the
  // bounds packed in that order instead of through the proxies.
  std::vector<std::pair<std::int64_t, uint32_t>> order(proxies.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = {proxies[i].Bounds.Min.X.Raw(), i};
  std::sort(order.begin(), order.end());
  std::vector<geometry2d::Aabb> bounds(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) bounds[i] = proxies[order[i].second].Bounds;

  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  const std::size_t n = order.size();
  for (size_t s = 0; s < n; ++s) {
    const geometry2d::Aabb& a = bounds[s];
    // Both boxes grow by the margin, so the gap allowed is twice the margin: with a right edge at
    // 10 and a margin of 1, a left edge at 12 still pairs.
    const std::int64_t reach = (a.Max.X + margin + margin).Raw();
    const FP high = a.Max.Y + margin + margin;
    for (size_t t = s + 1; t < n; ++t) {
      if (order[t].first > reach) break;  // the key is the left edge
      const geometry2d::Aabb& b = bounds[t];
      if (b.Min.Y > high || a.Min.Y > b.Max.Y + margin + margin) continue;
      pairs.emplace_back(std::min(order[s].second, order[t].second), std::max(order[s].second, order[t].second));
    }
  }
  // The sweep emits pairs by left edge; without this sort their order would shift as colliders
  // move.
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

std::vector<std::pair<uint32_t, uint32_t>> FindBoundsPairsBruteForce(std::span<const ColliderProxy2D> proxies,
                                                                     FP margin) {
  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  FP reach = margin + margin;
  for (uint32_t i = 0; i < proxies.size(); ++i) {
    const geometry2d::Aabb& a = proxies[i].Bounds;
    for (uint32_t j = i + 1; j < proxies.size(); ++j) {
      const geometry2d::Aabb& b = proxies[j].Bounds;
      if (b.Min.X > a.Max.X + reach || a.Min.X > b.Max.X + reach || b.Min.Y > a.Max.Y + reach ||
          a.Min.Y > b.Max.Y + reach) {
        continue;
      }
      pairs.emplace_back(i, j);
    }
  }
  return pairs;
}

}  // namespace bc::fw
