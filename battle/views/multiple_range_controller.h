#pragma once

#include <string_view>

#include "battle/views/base_range_controller.h"

namespace bc::battle {

// A skill range made of several parts that keep their own look: only
// placed (in world coordinates) and turned along the aim.
class MultipleRangeController : public BaseRangeController {
 public:
  static constexpr std::string_view kTypeName = "MultipleRangeController";

  void SetTargetAngle(float degrees) override { FaceAim(degrees); }
  void SetPosition(const engine::Vector3& position) override;

  engine::Component& CloneInto(engine::GameObject& target) const override {
    return target.AddComponent<MultipleRangeController>();
  }
};

}  // namespace bc::battle
