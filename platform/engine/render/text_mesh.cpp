/*
 * Clones a world text onto another object by adding a new TextMesh there and copying the renderer
 * fields, then the text's own.
 */
#include "platform/engine/render/text_mesh.h"

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

Component& TextMesh::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<TextMesh>();
  CopyRendererInto(copy);
  copy.text = text;
  copy.color = color;
  copy.fontSize = fontSize;
  copy.characterSize = characterSize;
  copy.anchor = anchor;
  return copy;
}

}  // namespace bc::engine
