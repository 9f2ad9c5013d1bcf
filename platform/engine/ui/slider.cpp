/*
 * Keeps a slider's value within its bounds. Changes of value or bounds go through Store, which
 * clamps, drops non-changes and raises the event if asked.
 */
#include "platform/engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/unit_interval.h"

namespace bc::engine {

float Slider::Clamped(float value) const {
  // Handled first because std::clamp would hand NaN back.
  if (std::isnan(value)) return min_;
  // The bounds may be in reverse order, which std::clamp does not allow, so they are sorted here.
  return std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

void Slider::Store(float value, bool notify) {
  const float clamped = Clamped(value);
  // Compared after clamping: at value 1 in the range 0 to 1, setting 5 raises nothing.
  if (clamped == value_) return;
  value_ = clamped;
  if (notify) onValueChanged(value_);
}

void Slider::set_minValue(float value) {
  min_ = value;
  Store(value_, true);
}

void Slider::set_maxValue(float value) {
  max_ = value;
  Store(value_, true);
}

void Slider::set_value(float value) { Store(value, true); }

void Slider::SetValueWithoutNotify(float value) { Store(value, false); }

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  // Reversed bounds work too: from 10 to 0, a value of 2.5 gives 0.75.
  return ClampToUnitInterval((value_ - min_) / (max_ - min_));
}

void Slider::set_normalizedValue(float fraction) { set_value(min_ + (max_ - min_) * ClampToUnitInterval(fraction)); }

Component& Slider::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<Slider>();
  copy.min_ = min_;
  copy.max_ = max_;
  copy.value_ = value_;
  return copy;
}

}  // namespace bc::engine
