/*
 * Forwards a renderer's material calls to its MaterialSlot, passing its game object as the holder
 * under which its own instance is journaled.
 */
#include "platform/engine/render/renderer.h"

namespace bc::engine {

void Renderer::set_sharedMaterial(MaterialHandle material) { material_.SetShared(std::move(material)); }

const MaterialHandle& Renderer::material() { return material_.Own(gameObject()); }

void Renderer::set_material(MaterialHandle material) { material_.SetOwn(std::move(material)); }

void Renderer::CopyRendererInto(Renderer& copy) const {
  copy.sortingOrder = sortingOrder;
  copy.material_ = material_.CopyShared();
}

}  // namespace bc::engine
