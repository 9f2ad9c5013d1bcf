#pragma once

#include "platform/core/event.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::engine {

// A bar showing a value between a minimum and a maximum. The value always
// stays within them; a change raises onValueChanged with the new value.
class Slider : public Component, public ICloneableComponent {
 public:
  core::Event<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Moving a bound clamps the value into the new range (a change notifies).
  void set_minValue(float value);
  void set_maxValue(float value);

  float value() const { return value_; }
  // Clamped to the range; not a number counts as the minimum.
  void set_value(float value);
  void SetValueWithoutNotify(float value);

  // The value as a fraction of the range: 0 at the minimum, 1 at the
  // maximum (0 when the range is empty).
  float normalizedValue() const;
  void set_normalizedValue(float fraction);

  // Listeners are scene wiring: copies start without them.
  Component& CloneInto(GameObject& target) const override;

 private:
  float Clamped(float value) const;
  void Store(float value, bool notify);

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace bc::engine
