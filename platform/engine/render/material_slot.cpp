/*
 * Holds one material pointer and a flag telling whether it is the holder's own; Own makes an
 * instance only while the flag is unset.
 */
#include "platform/engine/render/material_slot.h"

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

void MaterialSlot::SetShared(MaterialHandle material) {
  material_ = std::move(material);
  owned_ = false;
}

const MaterialHandle& MaterialSlot::Own(GameObject& holder) {
  if (!owned_) {
    auto instance = material_ != nullptr ? material_->Clone() : std::make_shared<Material>();
    instance->SetName(instance->Name() + " (Instance)");
    instance->owner_ = ObjectRef<GameObject>(&holder);
    material_ = std::move(instance);
    owned_ = true;
  }
  return material_;
}

void MaterialSlot::SetOwn(MaterialHandle material) {
  material_ = std::move(material);
  owned_ = true;
}

MaterialSlot MaterialSlot::CopyShared() const {
  // owned_ stays false, so the copied holder's first Own clones material_ even when that is this
  // slot's own instance.
  MaterialSlot copy;
  copy.material_ = material_;
  return copy;
}

}  // namespace bc::engine
