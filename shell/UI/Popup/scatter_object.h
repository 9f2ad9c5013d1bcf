#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"
#include "shell/shell_prefab_components.h"

namespace bc::shell {

// One flying reward icon; copied from a template for every icon of a burst.
class ScatterObject : public engine::Component, public engine::ICloneableComponent, public TemplateLinked {
 public:
  engine::ObjectRef<engine::Image> icon;

  void Init(engine::SpriteHandle sprite);

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace bc::shell
