#pragma once

#include <memory>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"
#include "shell/shell_prefab_components.h"

namespace bc::engine {
class Image;
class Sprite;
}  // namespace bc::engine

namespace bc::shell {

// One flying reward icon; copied from a template for every icon of a burst.
class ScatterObject : public engine::Component, public engine::ICloneableComponent, public TemplateLinked {
 public:
  engine::ObjectRef<engine::Image> icon;

  // Shows a table row's sprite (ItemTable::GetSprite) on the icon.
  void Init(const std::shared_ptr<const engine::Sprite>& sprite);

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace bc::shell
