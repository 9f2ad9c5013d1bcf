#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/image.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// A segmented health bar with a shield part and a damage part that trails
// the health; it redraws every rendered frame from the last values set.
class HealthBar : public engine::Component, public shell::TemplateLinked {
 public:
  // Health points per separator step.
  static constexpr float kPointsPerStep = 300;

  float Hp = 1000;
  float MaxHp = 1000;
  float Sp = 0;
  float speed = 3;
  float hpShieldRatio = 1;
  float RectWidth = 100;
  float Thickness = 2;
  engine::ObjectRef<engine::Image> hp;
  engine::ObjectRef<engine::Image> damaged;
  engine::ObjectRef<engine::Image> sp;
  engine::ObjectRef<engine::Image> separator;

  void SetHpBar(float current, float maximum, float shield) {
    Hp = current;
    MaxHp = maximum;
    Sp = shield;
  }

  void Update() override;
};

}  // namespace bc::battle
