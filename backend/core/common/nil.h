#pragma once

namespace bc::backend {

// Stands for "no value" where a type is required (a result type of a call
// that answers nothing). Every Nil is the same.
class Nil {
 public:
  static const Nil& Default() {
    static constexpr Nil instance;
    return instance;
  }
  friend constexpr bool operator==(const Nil&, const Nil&) = default;
};

}  // namespace bc::backend
