/*
 * Computes roots, sines and arctangents with integers, the trigonometry in Q30 (2^30 is 1) with
 * rounding to FP's 16 fraction bits at the end. Sine and cosine share one path: the angle becomes
 * a 32-bit turn phase, its top two bits pick the quadrant, and one polynomial covers a quarter
 * turn. Atan2 reduces its arguments to a ratio in [0, 1], evaluates a short series and then
 * restores octant and signs.
 */
#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/fp/isqrt.h"

#include <array>
#include <bit>
#include <cstdint>

namespace bc::fw {
namespace {

using u64 = std::uint64_t;
using i64 = std::int64_t;
using u128 = UInt128;
using i128 = Int128;

// 2^48 / (2 Pi): radians in Q16 times this, shifted by 32, give turns in
// units of 2^-32.
constexpr i128 kRadiansToPhase = 44798133900177;

// sin(Pi/2 * u) = sum c_k u^(2k+1), coefficients in Q30.
constexpr i64 kSinCoefficients[] = {1686629713, -693598668, 85569306, -5026995, 172272, -3864};
constexpr i64 kQ30One = i64{1} << 30;

// A full turn is 2^32, so keeping the low 32 bits drops whole turns, for negative angles too:
// minus a quarter turn becomes three quarters.
std::uint32_t PhaseOf(FP radians) {
  const i128 phase = (static_cast<i128>(radians.Raw()) * kRadiansToPhase + (i128{1} << 31)) >> 32;
  return static_cast<std::uint32_t>(static_cast<u64>(static_cast<i64>(phase & 0xFFFFFFFF)));
}

// u in [0, 2^30] (a quarter turn), result sin in Q30.
i64 QuarterSinQ30(i64 u) {
  const i64 u2 = (u * u) >> 30;
  i64 r = kSinCoefficients[5];
  // Horner's scheme from the highest term down; each product of two Q30 values is shifted by 30 to
  // stay in Q30.
  for (int k = 4; k >= 0; --k) r = kSinCoefficients[k] + ((r * u2) >> 30);
  return (r * u) >> 30;
}

FP SinOfPhase(std::uint32_t phase) {
  const std::uint32_t quadrant = phase >> 30;
  const i64 f = static_cast<i64>(phase & (kQ30One - 1));
  // Odd quadrants run the quarter backwards: phase 2^30 has f = 0, so u is 2^30, the peak of the
  // sine.
  const i64 u = (quadrant & 1) ? kQ30One - f : f;
  const i64 s = QuarterSinQ30(u);
  // Rounding before the sign is applied makes phases half a turn apart give exactly opposite
  // results.
  const i64 rounded = (s + (i64{1} << 13)) >> 14;
  return FP::FromRaw(quadrant >= 2 ? -rounded : rounded);
}

// atan(w) = sum (-1)^k w^(2k+1) / (2k+1) for |w| <= tan(Pi/8), Q30.
constexpr i64 kAtanCoefficients[] = {1073741824, -357913941, 214748365, -153391689, 119304647, -97612893, 82595525};
constexpr i64 kQ30PiOver4 = 843314857;
constexpr i64 kQ30PiOver2 = 1686629713;
constexpr i64 kQ30Pi = 3373259426;
constexpr i64 kQ30TanPiOver8 = 444758426;

i64 AtanSeriesQ30(i64 w) {
  const i64 w2 = (w * w) >> 30;
  i64 r = kAtanCoefficients[6];
  for (int k = 5; k >= 0; --k) r = kAtanCoefficients[k] + ((r * w2) >> 30);
  return (r * w) >> 30;
}

// z in [0, 1] (Q30), result atan(z) in Q30.
i64 AtanUnitQ30(i64 z) {
  if (z <= kQ30TanPiOver8) return AtanSeriesQ30(z);
  // Uses atan(z) = Pi/4 + atan((z - 1) / (z + 1)), which brings the argument back into the series'
  // range; z = 1 gives w = 0 and so Pi/4.
  const i64 w = ((z - kQ30One) * kQ30One) / (z + kQ30One);
  return kQ30PiOver4 + AtanSeriesQ30(w);
}

u64 Magnitude(i64 v) { return v < 0 ? static_cast<u64>(0) - static_cast<u64>(v) : static_cast<u64>(v); }

}  // namespace

FP FPMath::Sqrt(FP value) {
  if (value.Raw() <= 0) return FP::_0;
  // The extra 16 bits keep the root in FP scale: 4 is raw 2^18, shifted to 2^34, with root 2^17,
  // which is 2.
  return FP::FromRaw(static_cast<i64>(RoundedSqrt(static_cast<u128>(value.Raw()) << FP::kFractionBits)));
}

FP FPMath::Sin(FP radians) { return SinOfPhase(PhaseOf(radians)); }

// Cosine is sine a quarter turn ahead; the unsigned addition wraps at a full turn.
FP FPMath::Cos(FP radians) { return SinOfPhase(PhaseOf(radians) + (std::uint32_t{1} << 30)); }

void FPMath::SinCos(FP radians, FP& sin, FP& cos) {
  const std::uint32_t phase = PhaseOf(radians);
  sin = SinOfPhase(phase);
  cos = SinOfPhase(phase + (std::uint32_t{1} << 30));
}

FP FPMath::Tan(FP radians) {
  FP s, c;
  SinCos(radians, s, c);
  // Where the cosine rounds to 0, FP division saturates to MaxValue or MinValue by the sign of the
  // sine.
  return s / c;
}

FP FPMath::Atan2(FP y, FP x) {
  u64 ax = Magnitude(x.Raw());
  u64 ay = Magnitude(y.Raw());
  if (ax == 0 && ay == 0) return FP::_0;
  // Keep both below 2^32 so that the Q30 ratio fits in 64 bits.
  const u64 larger = ax > ay ? ax : ay;
  const int excess = std::bit_width(larger) - 32;
  if (excess > 0) {
    ax >>= excess;
    ay >>= excess;
  }
  i64 angle;
  // Dividing the smaller by the larger keeps the ratio within [0, 1] and the divisor above 0.
  if (ay <= ax) {
    angle = AtanUnitQ30(static_cast<i64>((ay << 30) / ax));
  } else {
    angle = kQ30PiOver2 - AtanUnitQ30(static_cast<i64>((ax << 30) / ay));
  }
  // Order matters: for (-1, -1) the angle goes from Pi/4 to 3Pi/4 and then to -3Pi/4.
  if (x.Raw() < 0) angle = kQ30Pi - angle;
  if (y.Raw() < 0) angle = -angle;
  return FP::FromRaw((angle + (i64{1} << 13)) >> 14);
}

FP FPMath::NormalizeAngleDegrees(FP degrees) {
  const FP full = FP(360);
  // The remainder lies strictly between -360 and 360, so one correction is enough: 270 becomes
  // -90, and -180 becomes 180.
  FP a = degrees % full;
  if (a > FP(180)) a -= full;
  if (a <= FP(-180)) a += full;
  return a;
}

FP FPMath::NormalizeAngleRadians(FP radians) {
  FP a = radians % FP::PiTimes2;
  if (a > FP::Pi) a -= FP::PiTimes2;
  if (a <= -FP::Pi) a += FP::PiTimes2;
  return a;
}

}  // namespace bc::fw
