#include "platform/engine/render/renderer.h"

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

void Renderer::set_sharedMaterial(MaterialHandle material) {
  material_ = std::move(material);
  owns_material_ = false;
}

const MaterialHandle& Renderer::material() {
  if (!owns_material_) {
    auto instance = material_ != nullptr ? material_->Clone() : std::make_shared<Material>();
    instance->SetName(instance->Name() + " (Instance)");
    instance->owner_ = ObjectRef<GameObject>(&gameObject());
    material_ = std::move(instance);
    owns_material_ = true;
  }
  return material_;
}

void Renderer::set_material(MaterialHandle material) {
  material_ = std::move(material);
  owns_material_ = true;
}

void Renderer::CopyRendererInto(Renderer& copy) const {
  copy.sortingOrder = sortingOrder;
  copy.material_ = material_;
  copy.owns_material_ = false;
}

}  // namespace bc::engine
