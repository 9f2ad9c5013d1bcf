#include "platform/sim_framework/physics2d/broadphase2d.h"

#include <algorithm>

namespace bc::fw {

std::vector<std::pair<uint32_t, uint32_t>> FindBoundsPairs(std::span<const ColliderProxy2D> proxies, FP margin) {
  // Sweep along the axis on which the left (lower) edges spread more: a
  // crowd lined up across the other axis would make every step of the
  // sweep reach the whole crowd. Either axis finds the same pairs, and they
  // are sorted before they are handed out.
  std::int64_t lowX = 0, highX = 0, lowY = 0, highY = 0;
  for (std::size_t i = 0; i < proxies.size(); ++i) {
    const FPVector2 m = proxies[i].Bounds.Min;
    if (i == 0 || m.X.Raw() < lowX) lowX = m.X.Raw();
    if (i == 0 || m.X.Raw() > highX) highX = m.X.Raw();
    if (i == 0 || m.Y.Raw() < lowY) lowY = m.Y.Raw();
    if (i == 0 || m.Y.Raw() > highY) highY = m.Y.Raw();
  }
  const bool alongY = static_cast<std::uint64_t>(highY - lowY) > static_cast<std::uint64_t>(highX - lowX);
  FP FPVector2::*const along = alongY ? &FPVector2::Y : &FPVector2::X;
  FP FPVector2::*const across = alongY ? &FPVector2::X : &FPVector2::Y;

  // Sorted as small keys (lower edge, then index); the sweep then reads the
  // bounds packed in that order.
  std::vector<std::pair<std::int64_t, uint32_t>> order(proxies.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = {(proxies[i].Bounds.Min.*along).Raw(), i};
  std::sort(order.begin(), order.end());
  std::vector<geometry2d::Aabb> bounds(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) bounds[i] = proxies[order[i].second].Bounds;

  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  for (size_t s = 0; s < order.size(); ++s) {
    const geometry2d::Aabb& a = bounds[s];
    FP reach = a.Max.*along + margin + margin;
    for (size_t t = s + 1; t < order.size(); ++t) {
      const geometry2d::Aabb& b = bounds[t];
      if (b.Min.*along > reach) break;
      if (b.Min.*across > a.Max.*across + margin + margin || a.Min.*across > b.Max.*across + margin + margin) continue;
      pairs.emplace_back(std::min(order[s].second, order[t].second), std::max(order[s].second, order[t].second));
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
