/*
 * Registers a builder for each of three renderer kinds, so that JSON in an object template becomes
 * components. Each builder adds its component to the object, reads the fields of that kind, then
 * calls ReadRendererFields for those shared by the three. ReadPositions and ReadAnchor handle the
 * two fields that need checks of their own, and treat a malformed value as an error instead of
 * skipping it.
 */
#include "platform/engine/render/render_prefab_components.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/render/text_mesh.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/prefab_fields.h"
#include "platform/engine/tween/tween_fields.h"
#include "platform/engine/ui/widget_fields.h"

namespace bc::engine {

namespace {

void ReadRendererFields(Renderer& renderer, const core::Json& j) {
  MaterialHandle material;
  ReadMaterialField(j, "material", material);
  if (material != nullptr) renderer.set_sharedMaterial(std::move(material));
  core::ReadField(j, "sortingOrder", renderer.sortingOrder);
  bool enabled = true;
  core::ReadField(j, "enabled", enabled);
  renderer.set_enabled(enabled);
}

void ReadPositions(LineRenderer& line, const core::Json& j) {
  const core::Json* list = FindPrefabField(j, "positions");
  if (list == nullptr) return;
  // An absent list has already returned and leaves the line as it is, while an empty one goes on
  // and sets zero points.
  if (!list->is_array()) ThrowMalformedPrefabField("positions", "a list of points");
  std::vector<Vector3> points;
  for (const auto& point : *list) {
    Vector3 read;
    // ReadVectorField looks a vector up by field name, so each bare point is wrapped in a
    // one-field object.
    tween::ReadVectorField(core::Json{{"positions", point}}, "positions", read);
    points.push_back(read);
  }
  line.SetPositions(points);
}

void ReadAnchor(TextMesh& text, const core::Json& j) {
  const core::Json* name = FindPrefabField(j, "anchor");
  if (name == nullptr) return;
  // A value that is not a string becomes nullopt, just like an unknown name, so both end in the
  // same error.
  const auto anchor = name->is_string() ? core::EnumFromName<TextAnchor>(name->get<std::string>()) : std::nullopt;
  if (!anchor) ThrowMalformedPrefabField("anchor", "a text anchor's name");
  text.anchor = *anchor;
}

}  // namespace

void RegisterRenderPrefabComponents() {
  // One name stands for all three kinds, which are registered together below.
  if (PrefabComponents::IsRegistered("SpriteRenderer")) return;
  PrefabComponents::Register("SpriteRenderer", [](GameObject& o, const core::Json& j) {
    auto& sprite = o.AddComponent<SpriteRenderer>();
    ReadSpriteField(j, "sprite", sprite.sprite);
    ReadColorField(j, "color", sprite.color);
    core::ReadField(j, "flipX", sprite.flipX);
    core::ReadField(j, "flipY", sprite.flipY);
    // The size has two components but ReadVectorField fills a Vector3, so it goes in with z 0 and
    // only x and y are taken back.
    Vector3 size{sprite.size.x, sprite.size.y, 0};
    tween::ReadVectorField(j, "size", size);
    sprite.size = {size.x, size.y};
    ReadRendererFields(sprite, j);
  });
  PrefabComponents::Register("LineRenderer", [](GameObject& o, const core::Json& j) {
    auto& line = o.AddComponent<LineRenderer>();
    ReadPositions(line, j);
    core::ReadField(j, "startWidth", line.startWidth);
    core::ReadField(j, "endWidth", line.endWidth);
    ReadColorField(j, "startColor", line.startColor);
    ReadColorField(j, "endColor", line.endColor);
    core::ReadField(j, "useWorldSpace", line.useWorldSpace);
    ReadRendererFields(line, j);
  });
  PrefabComponents::Register("TextMesh", [](GameObject& o, const core::Json& j) {
    auto& text = o.AddComponent<TextMesh>();
    core::ReadField(j, "text", text.text);
    ReadColorField(j, "color", text.color);
    core::ReadField(j, "fontSize", text.fontSize);
    core::ReadField(j, "characterSize", text.characterSize);
    ReadAnchor(text, j);
    ReadRendererFields(text, j);
  });
}

}  // namespace bc::engine
