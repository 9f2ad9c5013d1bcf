#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <type_traits>

#include "platform/sim_framework/fp/int128.h"

namespace bc::fw {

// Fixed-point number: a signed 64-bit raw value with 16 fraction bits (raw
// 65536 is 1). Everything that decides the simulation is computed in FP so
// that every device gets the same bits.
//
// Arithmetic rules:
// - product: (a * b + 32768) >> 16 over a 128-bit intermediate, so halves go
//   up (towards +infinity) for positive and negative results alike;
// - quotient: (a << 16) / b truncated toward zero; a result beyond the 64-bit
//   range saturates to MaxValue / MinValue;
// - division by zero does not trap: x / 0 is MaxValue for x > 0, MinValue
//   for x < 0 and 0 for x == 0; x % 0 is 0;
// - sums and differences wrap as two's complement (no undefined behaviour).
class FP {
 public:
  static constexpr int kFractionBits = 16;
  static constexpr std::int64_t kOneRaw = std::int64_t{1} << kFractionBits;

  constexpr FP() = default;
  // Integers convert exactly: raw = n * 65536.
  constexpr FP(int n) : raw_(static_cast<std::int64_t>(n) * kOneRaw) {}  // NOLINT: implicit by design
  FP(float) = delete;
  FP(double) = delete;

  static constexpr FP FromRaw(std::int64_t raw) {
    FP v;
    v.raw_ = raw;
    return v;
  }
  static constexpr FP FromInt(std::int64_t n) { return FromRaw(static_cast<std::int64_t>(static_cast<std::uint64_t>(n) << kFractionBits)); }
  // a / b as an FP quotient of two integers (truncated toward zero).
  static constexpr FP FromFraction(std::int64_t numerator, std::int64_t denominator) {
    return FromInt(numerator) / FromInt(denominator);
  }

  constexpr std::int64_t Raw() const { return raw_; }
  // The integer by an arithmetic shift of 16: the whole part for non-negative
  // values, the floor for negative ones.
  constexpr std::int32_t AsInt() const { return static_cast<std::int32_t>(raw_ >> kFractionBits); }
  constexpr std::int64_t AsLong() const { return raw_ >> kFractionBits; }
  // Whole part of x + 0.5.
  constexpr std::int32_t RoundToInt() const { return static_cast<std::int32_t>((raw_ + kOneRaw / 2) >> kFractionBits); }
  // Smallest integer not below x.
  constexpr std::int32_t CeilToInt() const { return static_cast<std::int32_t>((raw_ + kOneRaw - 1) >> kFractionBits); }
  constexpr std::int32_t FloorToInt() const { return AsInt(); }
  // Diagnostics only (log lines, test failures); never feeds a decision.
  std::string ToString() const;

  friend constexpr FP operator+(FP a, FP b) { return FromRaw(Wrap(static_cast<std::uint64_t>(a.raw_) + static_cast<std::uint64_t>(b.raw_))); }
  friend constexpr FP operator-(FP a, FP b) { return FromRaw(Wrap(static_cast<std::uint64_t>(a.raw_) - static_cast<std::uint64_t>(b.raw_))); }
  friend constexpr FP operator-(FP a) { return FromRaw(Wrap(0 - static_cast<std::uint64_t>(a.raw_))); }
  friend constexpr FP operator*(FP a, FP b) {
    const Int128 product = static_cast<Int128>(a.raw_) * b.raw_ + (kOneRaw / 2);
    return FromRaw(static_cast<std::int64_t>(product >> kFractionBits));
  }
  friend constexpr FP operator/(FP a, FP b) {
    if (b.raw_ == 0) return a.raw_ > 0 ? MaxValueRaw() : (a.raw_ < 0 ? MinValueRaw() : FP{});
    // Common case: the shifted dividend fits in 64 bits, so a 64-bit divide
    // gives the same truncated quotient far faster than the 128-bit one.
    constexpr std::int64_t kSmall = std::int64_t{1} << (62 - kFractionBits);
    if (a.raw_ < kSmall && a.raw_ > -kSmall && b.raw_ != -1) return FromRaw((a.raw_ * kOneRaw) / b.raw_);
    const Int128 quotient = (static_cast<Int128>(a.raw_) * kOneRaw) / b.raw_;
    if (quotient > INT64_MAX) return MaxValueRaw();
    if (quotient < INT64_MIN) return MinValueRaw();
    return FromRaw(static_cast<std::int64_t>(quotient));
  }
  // Remainder with the sign of the dividend (truncated division).
  friend constexpr FP operator%(FP a, FP b) {
    if (b.raw_ == 0) return FP{};
    if (b.raw_ == -1) return FP{};
    return FromRaw(a.raw_ % b.raw_);
  }

  constexpr FP& operator+=(FP b) { return *this = *this + b; }
  constexpr FP& operator-=(FP b) { return *this = *this - b; }
  constexpr FP& operator*=(FP b) { return *this = *this * b; }
  constexpr FP& operator/=(FP b) { return *this = *this / b; }

  friend constexpr bool operator==(FP a, FP b) = default;
  friend constexpr auto operator<=>(FP a, FP b) = default;

  // Constants, written as raw integers so no device rounds them differently.
  static const FP _0;
  static const FP _1;
  static const FP _2;
  static const FP _0_50;
  static const FP Minus_1;
  static const FP Pi;          // raw 205887
  static const FP PiTimes2;    // raw 411775
  static const FP PiOver2;     // raw 102944
  static const FP Deg2Rad;     // raw 1144 (0.0174560546875)
  static const FP Rad2Deg;     // raw 3754936 (57.2957763671875)
  static const FP Epsilon;     // raw 1
  static const FP MaxValue;
  static const FP MinValue;

 private:
  static constexpr std::int64_t Wrap(std::uint64_t bits) { return static_cast<std::int64_t>(bits); }
  static constexpr FP MaxValueRaw() { return FromRaw(INT64_MAX); }
  static constexpr FP MinValueRaw() { return FromRaw(INT64_MIN); }

  std::int64_t raw_ = 0;
};

constexpr FP FP::_0 = FP::FromRaw(0);
constexpr FP FP::_1 = FP::FromRaw(65536);
constexpr FP FP::_2 = FP::FromRaw(131072);
constexpr FP FP::_0_50 = FP::FromRaw(32768);
constexpr FP FP::Minus_1 = FP::FromRaw(-65536);
constexpr FP FP::Pi = FP::FromRaw(205887);
constexpr FP FP::PiTimes2 = FP::FromRaw(411775);
constexpr FP FP::PiOver2 = FP::FromRaw(102944);
constexpr FP FP::Deg2Rad = FP::FromRaw(1144);
constexpr FP FP::Rad2Deg = FP::FromRaw(3754936);
constexpr FP FP::Epsilon = FP::FromRaw(1);
constexpr FP FP::MaxValue = FP::FromRaw(INT64_MAX);
constexpr FP FP::MinValue = FP::FromRaw(INT64_MIN);

static_assert(std::is_trivially_copyable_v<FP> && sizeof(FP) == 8);

// Test failures show the raw value next to the decimal form.
void PrintTo(const FP& value, std::ostream* out);

}  // namespace bc::fw
