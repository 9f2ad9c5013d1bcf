#pragma once

#include <string_view>

#include "battle/views/base_range_controller.h"

namespace bc::battle {

// The fan of blade ranges of the plum skill: the main range plus pooled
// children turned off the aim by their own angles.
class PlumSkillRangeController : public BaseRangeController {
 public:
  static constexpr std::string_view kTypeName = "PlumSkillRangeController";
  static constexpr std::string_view kChildKey = "Plum_Range_Child";

  void SetTargetAngle(float degrees) override { FaceAim(degrees); }
  void SetPosition(const engine::Vector3& position) override;
  void SetWallCheck(bool wallInTheWay) override { DimFirstSprite(wallInTheWay); }
  // One more blade `degrees` off the main one (counter-clockwise).
  void AddPlumRangeChild(float degrees);

  engine::Component& CloneInto(engine::GameObject& target) const override {
    return target.AddComponent<PlumSkillRangeController>();
  }
};

}  // namespace bc::battle
