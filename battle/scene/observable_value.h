#pragma once

#include <utility>

#include "platform/core/event.h"

namespace bc::battle {

// A value whose observers hear every assignment, in subscription order.
template <typename T>
class ObservableValue {
 public:
  ObservableValue() = default;
  explicit ObservableValue(T value) : value_(std::move(value)) {}

  const T& Value() const { return value_; }
  void SetValue(T value) {
    value_ = std::move(value);
    Changed(value_);
  }

  core::Event<const T&> Changed;

 private:
  T value_{};
};

}  // namespace bc::battle
