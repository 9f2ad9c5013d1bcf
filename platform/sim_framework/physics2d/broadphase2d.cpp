#include "platform/sim_framework/physics2d/broadphase2d.h"

#include <algorithm>

namespace bc::fw {

std::vector<std::pair<uint32_t, uint32_t>> FindBoundsPairs(std::span<const ColliderProxy2D> proxies, FP margin) {
  std::vector<uint32_t> order(proxies.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    FP ax = proxies[a].Bounds.Min.X;
    FP bx = proxies[b].Bounds.Min.X;
    return ax != bx ? ax < bx : a < b;
  });
  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  for (size_t s = 0; s < order.size(); ++s) {
    const geometry2d::Aabb& a = proxies[order[s]].Bounds;
    FP reach = a.Max.X + margin + margin;
    for (size_t t = s + 1; t < order.size(); ++t) {
      const geometry2d::Aabb& b = proxies[order[t]].Bounds;
      if (b.Min.X > reach) break;
      if (b.Min.Y > a.Max.Y + margin + margin || a.Min.Y > b.Max.Y + margin + margin) continue;
      pairs.emplace_back(std::min(order[s], order[t]), std::max(order[s], order[t]));
    }
  }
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
