#pragma once

#include "battle/views/base_entity_view_component.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/object.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// An area-effect entity's visual, drawn at twice the area's Scale on x and
// y (its template is sized for a size value of 1, flat on z). An area
// without an AOEModel in its first frame keeps the template's scale.
class AreaScaleView : public BaseEntityViewComponent, public shell::TemplateLinked {
 public:
  engine::ObjectRef<engine::Animator> animator;

  void OnActivate(const fw::Frame& frame) override;

 protected:
  // Runs after the base activation, before the sizing.
  virtual void BeforeSizing() {}
};

// The first kind also starts its animator's opening, model or not.
class AOE_000001_View : public AreaScaleView {
 public:
  static constexpr const char* kOpeningTrigger = "BrushSword_Passive";

 protected:
  void BeforeSizing() override;
};

class AOE_000002_View : public AreaScaleView {};
class AOE_000003_View : public AreaScaleView {};
class AOE_000004_View : public AreaScaleView {};

// (2 size, 2 size, 0): how every area visual is scaled from its size value.
void SetAreaScale(engine::GameObject& object, float size);

}  // namespace bc::battle
