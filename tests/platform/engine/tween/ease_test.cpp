/*
 * Evaluates the easing curves at fixed inputs: tabled results at the midpoint, then both ends for
 * the members that MembersOf lists for Ease.
 */
#include "platform/engine/tween/ease.h"

#include <gtest/gtest.h>

namespace bc::engine::tween {
namespace {

// An In curve and its Out twin mirror each other, so their midpoints add up to 1, as with InBounce
// 0.234375 and OutBounce 0.765625. The Back curves leave the 0 to 1 range on the way, hence
// -0.0876975.
TEST(EaseTest, PinnedValuesAtTheMiddle) {
  const struct {
    Ease ease;
    double at_half;
  } cases[] = {
      {Ease::Linear, 0.5},          {Ease::OutQuad, 0.75},         {Ease::InQuad, 0.25},
      {Ease::InOutQuad, 0.5},       {Ease::InCubic, 0.125},        {Ease::OutCubic, 0.875},
      {Ease::InQuart, 0.0625},      {Ease::OutQuint, 0.96875},     {Ease::InSine, 0.29289321881345},
      {Ease::InBack, -0.0876975},   {Ease::OutBack, 1.0876975},    {Ease::OutBounce, 0.765625},
      {Ease::InBounce, 0.234375},   {Ease::InExpo, 0.03125},       {Ease::OutCirc, 0.86602540378444},
      {Ease::InOutElastic, 0.5},    {Ease::InOutBack, 0.5},        {Ease::InOutBounce, 0.5},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, 0.5), c.at_half, 1e-7) << core::EnumToString(c.ease);
  }
}

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
  for (const auto& member : core::MembersOf<Ease>()) {
    EXPECT_NEAR(Evaluate(member.value, 0), 0, 1e-9) << member.name;
    EXPECT_NEAR(Evaluate(member.value, 1), 1, 1e-9) << member.name;
  }
}

}  // namespace
}  // namespace bc::engine::tween
