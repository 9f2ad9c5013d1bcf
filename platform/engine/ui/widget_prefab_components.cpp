#include "platform/engine/ui/widget_prefab_components.h"

#include <utility>

#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/prefab_fields.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/widget_fields.h"

namespace bc::engine {

namespace {

// Reads an optional float and hands it to a setter (which clamps).
template <typename Set>
void ReadClamped(const core::Json& j, const char* key, Set set) {
  if (const core::Json* value = FindPrefabField(j, key)) {
    if (!value->is_number()) ThrowMalformedPrefabField(key, "a number");
    set(value->get<float>());
  }
}

}  // namespace

void RegisterWidgetPrefabComponents() {
  if (PrefabComponents::IsRegistered("CanvasGroup")) return;
  PrefabComponents::Register("Image", [](GameObject& o, const core::Json& j) {
    auto& image = o.AddComponent<Image>();
    ReadSpriteField(j, "sprite", image.sprite);
    ReadColorField(j, "color", image.color);
    ReadClamped(j, "fillAmount", [&image](float v) { image.set_fillAmount(v); });
    core::ReadField(j, "raycastTarget", image.raycastTarget);
    MaterialHandle material;
    ReadMaterialField(j, "material", material);
    if (material != nullptr) image.set_sharedMaterial(std::move(material));
  });
  PrefabComponents::Register("CanvasGroup", [](GameObject& o, const core::Json& j) {
    auto& group = o.AddComponent<CanvasGroup>();
    ReadClamped(j, "alpha", [&group](float v) { group.set_alpha(v); });
    core::ReadField(j, "interactable", group.interactable);
    core::ReadField(j, "blocksRaycasts", group.blocksRaycasts);
  });
  PrefabComponents::Register("Slider", [](GameObject& o, const core::Json& j) {
    auto& slider = o.AddComponent<Slider>();
    ReadClamped(j, "minValue", [&slider](float v) { slider.set_minValue(v); });
    ReadClamped(j, "maxValue", [&slider](float v) { slider.set_maxValue(v); });
    ReadClamped(j, "value", [&slider](float v) { slider.SetValueWithoutNotify(v); });
  });
}

}  // namespace bc::engine
