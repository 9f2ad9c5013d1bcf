/*
 * Implements the vector operations that need a square root or trigonometry, and the printers for
 * test output. Both Magnitude methods add the raw squares in 128 bits and round once, at the root.
 * Normalized and ClampMagnitude build on that length and handle a zero vector before dividing.
 */
#include <ostream>

#include "platform/sim_framework/fp/fp_vector2.h"
#include "platform/sim_framework/fp/fp_vector3.h"
#include "platform/sim_framework/fp/isqrt.h"

namespace bc::fw {

FP FPVector2::Magnitude() const {
  const Int128 x = X.Raw();
  const Int128 y = Y.Raw();
  // Squared raw values carry 32 fraction bits, so the root is already in FP scale: (3, 4) gives
  // raw 327680, which is 5.
  return FP::FromRaw(static_cast<std::int64_t>(RoundedSqrt(static_cast<UInt128>(x * x + y * y))));
}

FPVector2 FPVector2::Normalized() const {
  const FP m = Magnitude();
  if (m.Raw() == 0) return {};
  return {X / m, Y / m};
}

FPVector2 FPVector2::Rotate(FPVector2 v, FP radians) {
  FP s, c;
  FPMath::SinCos(radians, s, c);
  return {v.X * c - v.Y * s, v.X * s + v.Y * c};
}

FPVector2 FPVector2::ClampMagnitude(FPVector2 v, FP maxLength) {
  const FP m = v.Magnitude();
  // A vector within the limit is returned unchanged, without the rounding that scaling would add.
  if (m <= maxLength || m.Raw() == 0) return v;
  return v * (maxLength / m);
}

FP FPVector3::Magnitude() const {
  const Int128 x = X.Raw();
  const Int128 y = Y.Raw();
  const Int128 z = Z.Raw();
  return FP::FromRaw(static_cast<std::int64_t>(RoundedSqrt(static_cast<UInt128>(x * x + y * y + z * z))));
}

FPVector3 FPVector3::Normalized() const {
  const FP m = Magnitude();
  if (m.Raw() == 0) return {};
  return {X / m, Y / m, Z / m};
}

void PrintTo(const FPVector2& value, std::ostream* out) {
  *out << "(" << value.X.ToString() << ", " << value.Y.ToString() << ") raw (" << value.X.Raw() << ", " << value.Y.Raw() << ")";
}

void PrintTo(const FPVector3& value, std::ostream* out) {
  *out << "(" << value.X.ToString() << ", " << value.Y.ToString() << ", " << value.Z.ToString() << ") raw (" << value.X.Raw()
       << ", " << value.Y.Raw() << ", " << value.Z.Raw() << ")";
}

}  // namespace bc::fw
