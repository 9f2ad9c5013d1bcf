/*
 * Maps linear progress to eased progress with one formula per curve, picked by the switch in
 * Evaluate. The power and bounce families go through shared helpers; the other curves are written
 * out in place. Nothing here keeps state or clamps t, so callers must stay within 0..1: beyond it
 * the circular curves can take the root of a negative number and give NaN.
 */
#include "platform/engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace bc::engine::tween {

namespace {

constexpr double kBack = 1.70158;
// Each half of the in-out curve is drawn at half height, so it needs this larger constant to
// overshoot by about 0.1, as the one-way curves do.
constexpr double kBackInOut = kBack * 1.525;
// One full swing spans 3 units of the 10 * t used below, so 0.3 of the progress. The in-out
// constant spans 4.5 units of 20 * t, so 0.225.
constexpr double kElastic = 2 * std::numbers::pi / 3;
constexpr double kElasticInOut = 2 * std::numbers::pi / 4.5;

// The power curves share one shape: in is t^n, out mirrors it, in-out joins both halves.
double InPower(double t, int n) { return std::pow(t, n); }
double OutPower(double t, int n) { return 1 - std::pow(1 - t, n); }
// For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875. Both
// halves meet at 0.5.
double InOutPower(double t, int n) {
  return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

// Four parabolas of equal steepness that touch 1 where they join. Each later one shifts t to its
// own lowest point and adds that point's height: t = 0.5 falls in the second and gives about
// 0.0156 + 0.75 = 0.7656.
double OutBounce(double t) {
  constexpr double n = 7.5625;
  constexpr double d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

}  // namespace

double Evaluate(Ease ease, double t) {
  using std::numbers::pi;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // The formula alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to exactly
    // 0.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                     : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElastic);
    case Ease::OutElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * kElastic) + 1;
    case Ease::InOutElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2
                     : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2 + 1;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is no enumerator, which then acts like Linear.
  return t;
}

}  // namespace bc::engine::tween
