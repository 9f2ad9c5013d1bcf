#pragma once

#include <string_view>

#include "battle/views/base_range_controller.h"

namespace bc::battle {

// A skill range of a fixed size and shape, placed at the aim and turned
// along it; greyed out while a wall is in the way.
class FixedRangeController : public BaseRangeController {
 public:
  static constexpr std::string_view kTypeName = "FixedRangeController";

  void SetTargetAngle(float degrees) override { FaceAim(degrees); }
  void SetPosition(const engine::Vector3& position) override;
  void SetWallCheck(bool wallInTheWay) override { DimFirstSprite(wallInTheWay); }

  engine::Component& CloneInto(engine::GameObject& target) const override {
    return target.AddComponent<FixedRangeController>();
  }
};

}  // namespace bc::battle
