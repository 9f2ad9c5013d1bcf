/*
 * Packs a drag direction into one byte and turns it back, losing its length.
 */
#include "sim/state/input.h"

namespace bc::sim {

std::uint8_t DirectionCode::Encode(FPVector2 v) {
  if (v == FPVector2::Zero()) return 0;
  const FP radians = FPVector2::RadiansSigned(FPVector2::Up(), v);
  // Adding 360 first makes negative angles positive: -90 becomes 270, which gives code 136.
  const FP degrees = (radians * FP::Rad2Deg + FP(360)) % FP(360);
  return static_cast<std::uint8_t>(1 + (degrees / FP(2)).AsInt());
}

FPVector2 DirectionCode::Decode(std::uint8_t code) {
  if (code == 0) return FPVector2::Zero();
  return FPVector2::Rotate(FPVector2::Up(), FP::FromRaw(static_cast<std::int64_t>(code - 1) * 2288));
}

}  // namespace bc::sim
