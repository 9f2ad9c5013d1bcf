#pragma once

#include <string_view>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::battle {

// The behaviour on a range indicator: turns a size, a sector angle, an aim
// angle (degrees, counter-clockwise from up), a position and a wall warning
// into the indicator's look. Each kind overrides what its shape shows; the
// base ignores everything.
class BaseRangeController : public engine::Component, public engine::ICloneableComponent {
 public:
  static constexpr std::string_view kTypeName = "BaseRangeController";

  virtual void SetScale(float /*scale*/) {}
  virtual void SetCentralAngle(float /*degrees*/) {}
  virtual void SetTargetAngle(float /*degrees*/) {}
  virtual void SetPosition(const engine::Vector3& /*position*/) {}
  virtual void SetWallCheck(bool /*wallInTheWay*/) {}

  engine::Component& CloneInto(engine::GameObject& target) const override {
    return target.AddComponent<BaseRangeController>();
  }

 protected:
  // Faces the indicator along the aim: its art points down.
  void FaceAim(float targetAngle);
  // The first sprite under the indicator greyed out while a wall is in the way.
  void DimFirstSprite(bool wallInTheWay);
};

}  // namespace bc::battle
