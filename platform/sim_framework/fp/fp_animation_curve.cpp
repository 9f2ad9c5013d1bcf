/*
 * Builds, evaluates and converts cubic curves over FP keys. Construction and JSON loading both go
 * through AddKey, which keeps the keys sorted with unique times. Evaluate relies on the order for
 * its binary search and on the uniqueness for a segment length that is not zero.
 */
#include "platform/sim_framework/fp/fp_animation_curve.h"

#include <algorithm>

#include "platform/core/errors.h"

namespace bc::fw {

FPAnimationCurve::FPAnimationCurve(std::vector<FPAnimationCurveKey> keys) {
  for (const auto& key : keys) AddKey(key);
}

FPAnimationCurve FPAnimationCurve::Linear(FP t0, FP v0, FP t1, FP v1) {
  // With equal times the slope is 0 instead of a saturated quotient, and the second key replaces
  // the first, leaving a constant v1.
  const FP slope = (t1 == t0) ? FP::_0 : (v1 - v0) / (t1 - t0);
  return FPAnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void FPAnimationCurve::AddKey(FPAnimationCurveKey key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.Time,
                             [](const FPAnimationCurveKey& k, FP t) { return k.Time < t; });
  // lower_bound finds the first key not earlier than the new one, so a key with the same time can
  // only be here.
  if (it != keys_.end() && it->Time == key.Time) {
    *it = key;
  } else {
    keys_.insert(it, key);
  }
}

FP FPAnimationCurve::Evaluate(FP time) const {
  if (keys_.empty()) return FP::_0;
  if (time <= keys_.front().Time) return keys_.front().Value;
  if (time >= keys_.back().Time) return keys_.back().Value;
  // The end checks above guarantee a key on both sides. A time equal to an inner key starts that
  // key's segment, where s is 0 and the result is exactly its value.
  auto upper = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](FP t, const FPAnimationCurveKey& k) { return t < k.Time; });
  const FPAnimationCurveKey& k1 = *upper;
  const FPAnimationCurveKey& k0 = *(upper - 1);
  const FP dt = k1.Time - k0.Time;
  const FP s = (time - k0.Time) / dt;
  const FP s2 = s * s;
  const FP s3 = s2 * s;
  // Hermite weights; at s = 0.5 they are 0.5, 0.125, 0.5 and -0.125.
  const FP h00 = FP(2) * s3 - FP(3) * s2 + FP::_1;
  const FP h10 = s3 - FP(2) * s2 + s;
  const FP h01 = FP(3) * s2 - FP(2) * s3;
  const FP h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to the 0 to 1 range of s. Linear from
  // (0, 0) to (2, 4) gives 0.5 + 2 - 0.5 = 2 at time 1.
  return h00 * k0.Value + h10 * (dt * k0.OutTangent) + h01 * k1.Value + h11 * (dt * k1.InTangent);
}

FPAnimationCurve FPAnimationCurve::FromJson(const core::Json& json) {
  if (!json.is_object()) throw core::FormatException("FP curve: expected an object");
  FPAnimationCurve curve;
  auto keys = json.find("keys");
  if (keys == json.end() || keys->is_null()) return curve;
  if (!keys->is_array()) throw core::FormatException("FP curve: \"keys\" must be an array");
  for (const auto& item : *keys) {
    if (!item.is_object()) throw core::FormatException("FP curve: each key must be an object");
    auto read = [&](const char* name) {
      auto it = item.find(name);
      if (it == item.end() || it->is_null()) return FP::_0;
      // A fractional number such as 1.5 is refused rather than rounded.
      if (!it->is_number_integer()) throw core::FormatException(std::string("FP curve: \"") + name + "\" must be a raw integer");
      return FP::FromRaw(it->get<std::int64_t>());
    };
    curve.AddKey({read("time"), read("value"), read("inTangent"), read("outTangent")});
  }
  return curve;
}

core::Json FPAnimationCurve::ToJson() const {
  core::Json keys = core::Json::array();
  for (const auto& k : keys_) {
    keys.push_back({{"time", k.Time.Raw()}, {"value", k.Value.Raw()}, {"inTangent", k.InTangent.Raw()}, {"outTangent", k.OutTangent.Raw()}});
  }
  return core::Json{{"keys", keys}};
}

}  // namespace bc::fw
