#include "platform/sim_framework/fp/isqrt.h"

#include <array>
#include <bit>

namespace bc::fw {
namespace {

using u64 = std::uint64_t;
using u128 = UInt128;

// Square roots of (i + 1) * 64 rounded up, for i in [0, 1024): a start at
// or above the root for Newton's method on 16 normalised bits.
constexpr std::array<std::uint16_t, 1024> MakeRootSeeds() {
  std::array<std::uint16_t, 1024> seeds{};
  for (u64 i = 0; i < seeds.size(); ++i) {
    const u64 n = (i + 1) * 64;
    u64 r = 0;
    while (r * r < n) ++r;
    seeds[i] = static_cast<std::uint16_t>(r);
  }
  return seeds;
}
constexpr auto kRootSeeds = MakeRootSeeds();

u64 FloorSqrt64(u64 n) {
  if (n == 0) return 0;
  // Normalise n to 14..16 significant bits with an even shift.
  const int bits = std::bit_width(n);
  int shift = bits > 16 ? bits - 16 : 0;
  shift += shift & 1;
  const u64 top = n >> shift;
  u64 x = static_cast<u64>(kRootSeeds[top >> 6]) << (shift / 2);
  // From above, Newton's method decreases monotonically to the floor root.
  for (;;) {
    const u64 y = (x + n / x) >> 1;
    if (y >= x) return x;
    x = y;
  }
}

u64 FloorSqrt128(u128 n) {
  if (n <= UINT64_MAX) return FloorSqrt64(static_cast<u64>(n));
  u128 result = 0;
  u128 bit = u128{1} << 126;
  while (bit > n) bit >>= 2;
  while (bit != 0) {
    if (n >= result + bit) {
      n -= result + bit;
      result = (result >> 1) + bit;
    } else {
      result >>= 1;
    }
    bit >>= 2;
  }
  return static_cast<u64>(result);
}

}  // namespace

u64 RoundedSqrt(u128 n) {
  const u64 r = FloorSqrt128(n);
  return (n - static_cast<u128>(r) * r > r) ? r + 1 : r;
}

}  // namespace bc::fw
