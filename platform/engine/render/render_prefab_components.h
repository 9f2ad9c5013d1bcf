#pragma once

namespace bc::engine {

// Lets object templates carry renderers. Every renderer reads "material" (a
// shared material by name, see Material::Named), "sortingOrder" and
// "enabled"; then
//   SpriteRenderer: "sprite" (a picture's name), "color", "flipX", "flipY", "size" [w, h];
//   LineRenderer: "positions" (a list of [x, y] or [x, y, z]), "startWidth", "endWidth",
//                 "startColor", "endColor", "useWorldSpace";
//   TextMesh: "text", "color", "fontSize", "characterSize", "anchor" (a TextAnchor name).
// Registering twice changes nothing.
void RegisterRenderPrefabComponents();

}  // namespace bc::engine
