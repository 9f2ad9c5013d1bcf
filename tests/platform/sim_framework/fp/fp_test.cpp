/*
 * Checks the fixed-point number type, in which 65536 raw units make 1, and the maths, vector and
 * curve code built on it. Tables pin rounding, saturation and single results, while sweeps compare
 * roots and angles with the double-precision library. Expected values are mostly raw integers, so
 * a difference of one unit is visible.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/core/errors.h"
#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_animation_curve.h"
#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/fp/fp_vector2.h"
#include "platform/sim_framework/fp/fp_vector3.h"

namespace bc::fw {
namespace {

FP R(std::int64_t raw) { return FP::FromRaw(raw); }
double ToDouble(FP v) { return static_cast<double>(v.Raw()) / 65536.0; }
// Rounds to the nearest raw unit, with halves away from zero.
std::int64_t RawOf(double v) { return std::llround(v * 65536.0); }

// A deterministic sweep source for the tests (the simulation has its own RNG).
struct Lcg {
  // The state wraps modulo 2^64, as unsigned arithmetic does. Next drops the low 11 bits, which
  // are the weakest of such a generator, and so returns 53 bits.
  std::uint64_t state;
  std::uint64_t Next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 11;
  }
};

TEST(FP, ProductsRoundHalvesUp) {
  struct Case { std::int64_t a, b, expected; };
  // The expected values equal a * b + 32768, divided by 65536 and rounded down. For 3 and 98304
  // that is 327680 / 65536 = 5, and for -3 it is -262144 / 65536 = -4. The last pair multiplies to
  // 2^70, which does not fit in 64 bits until it has been divided.
  const Case cases[] = {
      {32768, 32768, 16384},     // 0.5 * 0.5
      {1, 32768, 1},             // +half of a unit goes up
      {-1, 32768, 0},            // -half of a unit goes up as well
      {-1, 32769, -1},           // beyond the half goes down
      {32767, 1, 0},
      {3, 98304, 5},             // 4.5 raw -> 5
      {-3, 98304, -4},           // -4.5 raw -> -4
      {131072, 196608, 393216},  // 2 * 3
      {-131072, 196608, -393216},
      {INT64_C(1) << 40, INT64_C(1) << 30, INT64_C(1) << 54},  // needs the 128-bit intermediate
  };
  for (const auto& c : cases) {
    EXPECT_EQ((R(c.a) * R(c.b)).Raw(), c.expected) << c.a << " * " << c.b;
    EXPECT_EQ((R(c.b) * R(c.a)).Raw(), c.expected) << c.b << " * " << c.a;
  }
}

TEST(FP, QuotientsTruncateTowardZeroAndDivisionByZeroIsDefined) {
  struct Case { std::int64_t a, b, expected; };
  // The raw quotient is a * 65536 / b with the fraction dropped: 65536 * 65536 / 196608 =
  // 21845.33, so 21845. Dividing by raw 32768 doubles the value, which takes both 64-bit limits
  // out of range.
  const Case cases[] = {
      {65536, 196608, 21845},     // 1 / 3
      {-65536, 196608, -21845},   // -1 / 3 truncates toward zero, not down
      {65536, -196608, -21845},
      {7, 131072, 3},             // 7 raw / 2
      {-7, 131072, -3},
      {196608, 65536, 196608},
      {5, 0, INT64_MAX},          // x / 0: saturates by the sign of x
      {-5, 0, INT64_MIN},
      {0, 0, 0},
      {INT64_MAX, 32768, INT64_MAX},  // a quotient beyond the range saturates
      {INT64_MIN, 32768, INT64_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ((R(c.a) / R(c.b)).Raw(), c.expected) << c.a << " / " << c.b;
  // A remainder by zero is 0, unlike a quotient by zero, which saturates.
  EXPECT_EQ((R(5) % R(0)).Raw(), 0);
  EXPECT_EQ((FP(7) % FP(3)), FP(1));
  // The remainder takes the sign of the left operand, as it does for C++ integers.
  EXPECT_EQ((FP(-7) % FP(3)), FP(-1));
}

TEST(FP, IntegerPartRoundingAndCeiling) {
  struct Case { std::int64_t raw; int asInt, round, ceil; };
  const Case cases[] = {
      {98304, 1, 2, 2},     // 1.5
      {-98304, -2, -1, -1}, // -1.5: shift gives the floor; round is whole part of x + 0.5
      {131072, 2, 2, 2},
      {81920, 1, 1, 2},     // 1.25
      {-16384, -1, 0, 0},   // -0.25
      {1, 0, 0, 1},
      {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // AsInt rounds down and does not drop the fraction, so -0.25 becomes -1, not 0.
    EXPECT_EQ(R(c.raw).AsInt(), c.asInt) << c.raw;
    EXPECT_EQ(R(c.raw).RoundToInt(), c.round) << c.raw;
    EXPECT_EQ(R(c.raw).CeilToInt(), c.ceil) << c.raw;
    // The FPMath versions must agree with the members but return an FP, not an int.
    EXPECT_EQ(FPMath::Round(R(c.raw)), FP(c.round)) << c.raw;
    EXPECT_EQ(FPMath::Ceiling(R(c.raw)), FP(c.ceil)) << c.raw;
  }
  EXPECT_EQ(FPMath::Abs(R(-5)), R(5));
  EXPECT_EQ(FPMath::Clamp(FP(5), FP(0), FP(3)), FP(3));
  EXPECT_EQ(FPMath::Clamp(FP(-5), FP(0), FP(3)), FP(0));
  EXPECT_EQ(FPMath::Min(FP(2), FP(-1)), FP(-1));
  EXPECT_EQ(FPMath::Max(FP(2), FP(-1)), FP(2));
  EXPECT_EQ(FP(3).Raw(), 196608);
  EXPECT_EQ(FP::FromFraction(1, 4).Raw(), 16384);
}

TEST(FP, RawConstantsAndText) {
  EXPECT_EQ(FP::Deg2Rad.Raw(), 1144);
  EXPECT_EQ(FP::Rad2Deg.Raw(), 3754936);
  // Each constant is rounded on its own, so they are not exact multiples: twice Pi is raw 411774,
  // one less than PiTimes2, and twice PiOver2 is 205888, one more than Pi.
  EXPECT_EQ(FP::PiTimes2.Raw(), 411775);
  EXPECT_EQ(FP::Pi.Raw(), 205887);
  EXPECT_EQ(FP::PiOver2.Raw(), 102944);
  EXPECT_EQ(R(98304).ToString(), "1.5");
  EXPECT_EQ(R(-98304).ToString(), "-1.5");
  EXPECT_EQ(FP(0).ToString(), "0");
  EXPECT_EQ(R(19661).ToString(), "0.3");
}

// Sqrt must give the nearest raw value: 4n lies in [(2r-1)^2, (2r+1)^2]
// where n is raw << 16.
TEST(FPMath, SqrtIsTheNearestRawValue) {
  Lcg lcg{7};
  for (int i = 0; i < 20000; ++i) {
    // At most 51 bits, so that the shift below stays positive and raw + 1 fits.
    const int bits = 1 + static_cast<int>(lcg.Next() % 51);
    // Next gives 53 bits and the shift keeps the top ones, as many as bits says. Choosing the bit
    // count first covers small and large values alike, and the + 1 keeps raw above 0.
    const std::int64_t raw = static_cast<std::int64_t>(lcg.Next() >> (64 - bits - 11)) + 1;
    const std::int64_t r = FPMath::Sqrt(R(raw)).Raw();
    // The nearest r satisfies (r - 1/2)^2 <= n <= (r + 1/2)^2. Multiplying by 4 removes the
    // halves, so the test is exact in integers; the 128-bit type is needed because n alone can
    // pass 64 bits.
    const UInt128 n4 = (static_cast<UInt128>(raw) << 16) * 4;
    const UInt128 lo = static_cast<UInt128>(2 * r - 1) * static_cast<UInt128>(2 * r - 1);
    const UInt128 hi = static_cast<UInt128>(2 * r + 1) * static_cast<UInt128>(2 * r + 1);
    ASSERT_TRUE(lo <= n4 && n4 <= hi) << "raw " << raw << " sqrt raw " << r;
    ASSERT_LE(std::llabs(r - RawOf(std::sqrt(ToDouble(R(raw))))), 1) << "raw " << raw;
  }
  EXPECT_EQ(FPMath::Sqrt(FP(4)), FP(2));
  EXPECT_EQ(FPMath::Sqrt(FP(0)), FP(0));
  // A negative input gives 0 and no error.
  EXPECT_EQ(FPMath::Sqrt(FP(-4)), FP(0));
  EXPECT_EQ(FPMath::Sqrt(R(1)).Raw(), 256);
}

// Tolerance: 2 raw units (about 3e-5) against the library functions.
constexpr std::int64_t kTrigTolerance = 2;

TEST(FPMath, SinCosSweepAgainstLibrary) {
  // A step of 37 shares no factor with 65536, so the samples fall on many different fractions. The
  // range from -20 to 20 radians covers more than six turns.
  for (std::int64_t raw = -20 * 65536; raw <= 20 * 65536; raw += 37) {
    const double x = ToDouble(R(raw));
    ASSERT_LE(std::llabs(FPMath::Sin(R(raw)).Raw() - RawOf(std::sin(x))), kTrigTolerance) << "sin raw " << raw;
    ASSERT_LE(std::llabs(FPMath::Cos(R(raw)).Raw() - RawOf(std::cos(x))), kTrigTolerance) << "cos raw " << raw;
  }
  Lcg lcg{11};
  for (int i = 0; i < 5000; ++i) {
    // Spreads the angles over about a million radians either way. Raw PiTimes2 is some 0.17 units
    // off the true value, and a million radians is about 159000 turns, so reducing the angle with
    // that constant alone would be off by more than 20000 units.
    const std::int64_t raw = static_cast<std::int64_t>(lcg.Next() % (2000000ULL * 65536)) - 1000000LL * 65536;
    const double x = ToDouble(R(raw));
    ASSERT_LE(std::llabs(FPMath::Sin(R(raw)).Raw() - RawOf(std::sin(x))), kTrigTolerance) << "sin raw " << raw;
  }
}

TEST(FPMath, Atan2SweepAgainstLibrary) {
  // The same directions are tried with vectors from 3 raw units long up to 2^50, as the result
  // must not depend on the length.
  const std::int64_t scales[] = {3, 1000, 65536, 65536 * 1000, INT64_C(1) << 50};
  for (std::int64_t scale : scales) {
    for (int i = 0; i <= 720; ++i) {
      // The small offset moves the angles off the exact axes and off the jump between -pi and pi.
      const double a = (i - 360) * 3.14159265358979 / 360.0 + 0.0001;
      const std::int64_t y = std::llround(std::sin(a) * static_cast<double>(scale));
      const std::int64_t x = std::llround(std::cos(a) * static_cast<double>(scale));
      // Taken from the rounded x and y, not from a: at scale 3 the rounding turns the vector far
      // more than the tolerance allows.
      const std::int64_t expected = RawOf(std::atan2(static_cast<double>(y), static_cast<double>(x)));
      ASSERT_LE(std::llabs(FPMath::Atan2(R(y), R(x)).Raw() - expected), kTrigTolerance) << "y " << y << " x " << x;
    }
  }
}

// Pinned outputs: a change of method or table must show up here.
TEST(FPMath, GoldenRawValues) {
  struct Case { const char* what; std::int64_t actual, expected; };
  const Case cases[] = {
      {"sin 0", FPMath::Sin(FP(0)).Raw(), 0},
      {"cos 0", FPMath::Cos(FP(0)).Raw(), 65536},
      {"sin pi/2", FPMath::Sin(FP::PiOver2).Raw(), 65536},
      {"cos pi/2", FPMath::Cos(FP::PiOver2).Raw(), 0},
      {"sin pi", FPMath::Sin(FP::Pi).Raw(), 0},
      {"cos pi", FPMath::Cos(FP::Pi).Raw(), -65536},
      {"sin -pi/2", FPMath::Sin(-FP::PiOver2).Raw(), -65536},
      {"sin 2pi-1", FPMath::Sin(R(411774)).Raw(), -1},
      {"sin 2pi", FPMath::Sin(FP::PiTimes2).Raw(), 0},
      {"sin 2pi+1", FPMath::Sin(R(411776)).Raw(), 1},
      {"sin 1", FPMath::Sin(FP(1)).Raw(), 55147},
      {"cos 1", FPMath::Cos(FP(1)).Raw(), 35409},
      {"atan2 0,0", FPMath::Atan2(FP(0), FP(0)).Raw(), 0},
      {"atan2 1,0", FPMath::Atan2(FP(1), FP(0)).Raw(), 102944},
      {"atan2 -1,0", FPMath::Atan2(FP(-1), FP(0)).Raw(), -102944},
      {"atan2 0,-1", FPMath::Atan2(FP(0), FP(-1)).Raw(), 205887},
      {"atan2 +eps,-1", FPMath::Atan2(R(1), FP(-1)).Raw(), 205886},
      {"atan2 -eps,-1", FPMath::Atan2(R(-1), FP(-1)).Raw(), -205886},
      {"atan2 1,1", FPMath::Atan2(FP(1), FP(1)).Raw(), 51472},
      {"atan2 1,2", FPMath::Atan2(FP(1), FP(2)).Raw(), 30386},
      {"sqrt 2", FPMath::Sqrt(FP(2)).Raw(), 92682},
  };
  // Compared exactly, since the sweeps would let a drift of up to 2 units pass.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(FPVector2, MagnitudeNormalisationRotationAndAngles) {
  EXPECT_EQ(FPVector2(FP(3), FP(4)).Magnitude(), FP(5));
  // 0.6 is 39321.6 raw units and 0.8 is 52428.8; both lose their fraction, so the result is
  // slightly shorter than 1.
  EXPECT_EQ(FPVector2(FP(3), FP(4)).Normalized(), FPVector2(R(39321), R(52428)));
  EXPECT_EQ(FPVector2::Zero().Normalized(), FPVector2::Zero());
  // Large components must not overflow the squared length.
  EXPECT_EQ(FPVector2(FP(3000000), FP(4000000)).Magnitude(), FP(5000000));
  EXPECT_EQ(FPVector2::Distance({FP(1), FP(1)}, {FP(4), FP(5)}), FP(5));
  const FPVector2 turned = FPVector2::Rotate(FPVector2::Right(), FP::PiOver2);
  EXPECT_LE(std::llabs(turned.X.Raw()), 1);
  EXPECT_EQ(turned.Y, FP(1));
  // Half a raw unit in radians is about 29 units in degrees. The margin of 32 units is roughly
  // 0.0005 degrees.
  EXPECT_LE(std::llabs((FPVector2::Angle(FPVector2::Up(), {FP(1), FP(1)}) - FP(45)).Raw()), 32);
  // Turning from Up towards the left is positive, towards the right negative.
  EXPECT_LE(std::llabs((FPVector2::SignedAngle(FPVector2::Up(), {FP(-1), FP(0)}) - FP(90)).Raw()), 32);
  EXPECT_LE(std::llabs((FPVector2::SignedAngle(FPVector2::Up(), {FP(1), FP(0)}) + FP(90)).Raw()), 32);
  EXPECT_EQ(FPVector2::Angle(FPVector2::Zero(), FPVector2::Up()), FP(0));
  // Halving (6, 8) must give exactly (3, 4). Scaling the truncated unit vector would not: 39321 *
  // 5 is 196605, not 196608.
  EXPECT_EQ(FPVector2::ClampMagnitude({FP(6), FP(8)}, FP(5)), FPVector2(FP(3), FP(4)));
}

TEST(FPVector3, MagnitudeCrossAndZeroNormalisation) {
  EXPECT_EQ(FPVector3(FP(2), FP(3), FP(6)).Magnitude(), FP(7));
  EXPECT_EQ(FPVector3::Zero().Normalized(), FPVector3::Zero());
  EXPECT_EQ(FPVector3::Cross({FP(1), FP(0), FP(0)}, {FP(0), FP(1), FP(0)}), FPVector3(FP(0), FP(0), FP(1)));
}

TEST(FPAnimationCurve, EvaluatesHermiteSegmentsAndHoldsEnds) {
  const FPAnimationCurve line = FPAnimationCurve::Linear(FP(0), FP(0), FP(1), FP(2));
  EXPECT_EQ(line.Evaluate(FP::_0_50), FP(1));
  EXPECT_EQ(line.Evaluate(FP(-1)), FP(0));
  EXPECT_EQ(line.Evaluate(FP(3)), FP(2));
  // With zero slopes at each key, a segment passes through the mean of its end values at half
  // time. That gives 0.5 both on the way up and, at raw 98304 or 1.5, on the way down.
  const FPAnimationCurve flat({{FP(0), FP(0), FP(0), FP(0)}, {FP(1), FP(1), FP(0), FP(0)}, {FP(2), FP(0), FP(0), FP(0)}});
  EXPECT_EQ(flat.Evaluate(FP::_0_50), FP::_0_50);
  EXPECT_EQ(flat.Evaluate(FP(1)), FP(1));
  EXPECT_EQ(flat.Evaluate(R(98304)), FP::_0_50);
  // A curve without keys evaluates to 0.
  EXPECT_EQ(FPAnimationCurve().Evaluate(FP(1)), FP(0));
  EXPECT_EQ(FPAnimationCurve::FromJson(flat.ToJson()).Keys(), flat.Keys());
  // A key with only a time is refused rather than filled in with defaults.
  EXPECT_THROW(FPAnimationCurve::FromJson(core::ParseJson(R"({"keys":[{"time":0.5}]})")), core::FormatException);
  EXPECT_THROW(FPAnimationCurve::FromJson(core::ParseJson(R"({"keys":3})")), core::FormatException);
}

}  // namespace
}  // namespace bc::fw
