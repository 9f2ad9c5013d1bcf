#pragma once

#include <vector>

#include "platform/core/json.h"
#include "platform/sim_framework/fp/fp.h"

namespace bc::fw {

// One key of an FP curve: cubic Hermite segments between keys, with the
// key's tangents as slopes (value per unit of time).
struct FPAnimationCurveKey {
  FP Time;
  FP Value;
  FP InTangent;
  FP OutTangent;
  friend bool operator==(const FPAnimationCurveKey&, const FPAnimationCurveKey&) = default;
};

// A curve of authored data (assets), evaluated in FP only. Before the first
// key and after the last the curve holds the end value; an empty curve is 0.
// Keys are kept sorted by time; a key at an existing time replaces it.
class FPAnimationCurve {
 public:
  FPAnimationCurve() = default;
  explicit FPAnimationCurve(std::vector<FPAnimationCurveKey> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static FPAnimationCurve Linear(FP t0, FP v0, FP t1, FP v1);

  void AddKey(FPAnimationCurveKey key);
  const std::vector<FPAnimationCurveKey>& Keys() const { return keys_; }
  FP Evaluate(FP time) const;

  // JSON form: {"keys": [{"time": raw, "value": raw, "inTangent": raw,
  // "outTangent": raw}, ...]} with raw FP integers, so authored data carries
  // no float. Missing fields read as 0; malformed input raises FormatException.
  static FPAnimationCurve FromJson(const core::Json& json);
  core::Json ToJson() const;

 private:
  std::vector<FPAnimationCurveKey> keys_;
};

}  // namespace bc::fw
