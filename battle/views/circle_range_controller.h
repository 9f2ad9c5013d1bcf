#pragma once

#include <optional>
#include <string_view>

#include "battle/views/base_range_controller.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/color.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// A circle sector around the aim: the sector's fill and its centre are
// drawn by the sector material ("_Arc1", "_Arc2" the two half-arcs left
// out, "_Angle" the aim), two edge lines mark its sides. Dimmed while a
// wall is in the way.
class CircleRangeController : public BaseRangeController, public shell::TemplateLinked {
 public:
  static constexpr std::string_view kTypeName = "CircleRangeController";

  engine::ObjectRef<engine::SpriteRenderer> circleSprite;
  engine::ObjectRef<engine::SpriteRenderer> centerSprite;
  engine::ObjectRef<engine::SpriteRenderer> lineL;
  engine::ObjectRef<engine::SpriteRenderer> lineR;
  engine::Color defaultColor;

  void SetScale(float scale) override;
  void SetCentralAngle(float degrees) override;
  void SetTargetAngle(float degrees) override;
  void SetPosition(const engine::Vector3& position) override;
  void SetWallCheck(bool wallInTheWay) override;

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // The last look asked for: the aim is drawn every frame but rarely moves,
  // so an unchanged one is not drawn again.
  std::optional<float> central_;
  std::optional<float> target_;
  std::optional<bool> wall_;
};

}  // namespace bc::battle
