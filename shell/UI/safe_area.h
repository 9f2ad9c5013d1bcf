#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/rect.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/vector2.h"

namespace bc::shell {

// Fits its panel into the screen's safe area when it is created: left,
// right and top follow the safe area, the bottom stays at the screen's edge
// whatever the inset there. Later changes of the safe area are not followed.
class SafeArea : public engine::Component, public engine::ICloneableComponent {
 public:
  void Awake() override;

  engine::Vector2 minAnchor() const { return _minAnchor; }
  engine::Vector2 maxAnchor() const { return _maxAnchor; }

  engine::Component& CloneInto(engine::GameObject& target) const override;

 private:
  engine::RectTransform* _rectTransform = nullptr;
  engine::Rect _safeArea;
  engine::Vector2 _minAnchor;
  engine::Vector2 _maxAnchor;
};

}  // namespace bc::shell
