/*
 * Registers, under the names used in object templates, the functions that build widget and layout
 * components. When one of them runs, it adds its component to the object and then overwrites the
 * fields that the template names, so the component's own defaults stand for the rest. Small
 * readers check the form of numbers and pairs before they are used. Registration happens once,
 * guarded by a name that this code registers itself.
 */
#include "platform/engine/ui/widget_prefab_components.h"

#include <utility>

#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/prefab_fields.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/widget_fields.h"

namespace bc::engine {

namespace {

// Reads an optional float and hands it to a setter (which clamps).
template <typename Set>
void ReadClamped(const core::Json& j, const char* key, Set set) {
  // An absent key means the setter is not called at all, so the component keeps its default.
  if (const core::Json* value = FindPrefabField(j, key)) {
    if (!value->is_number()) ThrowMalformedPrefabField(key, "a number");
    set(value->get<float>());
  }
}

// Reads an optional [x, y].
void ReadVector2(const core::Json& j, const char* key, Vector2& out) {
  if (const core::Json* value = FindPrefabField(j, key)) {
    // The array and size tests come first because the element tests index 0 and 1. Anything but
    // exactly two numbers is malformed.
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
      ThrowMalformedPrefabField(key, "[x, y]");
    }
    out = {(*value)[0].get<float>(), (*value)[1].get<float>()};
  }
}

void RegisterLayout() {
  PrefabComponents::Register("RectTransform", [](GameObject& o, const core::Json& j) {
    auto& rect = o.AddComponent<RectTransform>();
    ReadVector2(j, "anchorMin", rect.anchorMin);
    ReadVector2(j, "anchorMax", rect.anchorMax);
    // Size and position are read back after the anchors are set, and both are fetched before
    // either is written. A key missing from the template therefore hands its setter the value the
    // component reports with the new anchors in place.
    Vector2 size = rect.sizeDelta();
    Vector2 position = rect.anchoredPosition();
    ReadVector2(j, "sizeDelta", size);
    ReadVector2(j, "anchoredPosition", position);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
  });
  PrefabComponents::Register("Canvas", [](GameObject& o, const core::Json& j) {
    auto& canvas = o.AddComponent<Canvas>();
    if (const core::Json* mode = FindPrefabField(j, "renderMode")) {
      // A value that is not a string equals none of the names, so it ends in the same error as an
      // unknown mode.
      if (*mode == "ScreenSpaceOverlay") {
        canvas.renderMode = RenderMode::ScreenSpaceOverlay;
      } else if (*mode == "ScreenSpaceCamera") {
        canvas.renderMode = RenderMode::ScreenSpaceCamera;
      } else if (*mode == "WorldSpace") {
        canvas.renderMode = RenderMode::WorldSpace;
      } else {
        ThrowMalformedPrefabField("renderMode", "\"ScreenSpaceOverlay\", \"ScreenSpaceCamera\" or \"WorldSpace\"");
      }
    }
  });
  PrefabComponents::Register("CanvasScaler", [](GameObject& o, const core::Json& j) {
    auto& scaler = o.AddComponent<CanvasScaler>();
    ReadVector2(j, "referenceResolution", scaler.referenceResolution);
    ReadClamped(j, "matchWidthOrHeight", [&scaler](float v) { scaler.matchWidthOrHeight = v; });
  });
}

}  // namespace

void RegisterWidgetPrefabComponents() {
  // The guard asks for "CanvasGroup" rather than "Image" because a bare Image may be registered
  // already; testing for that name would then skip the whole registration.
  if (PrefabComponents::IsRegistered("CanvasGroup")) return;
  PrefabComponents::Register("Image", [](GameObject& o, const core::Json& j) {
    auto& image = o.AddComponent<Image>();
    ReadSpriteField(j, "sprite", image.sprite);
    ReadColorField(j, "color", image.color);
    ReadClamped(j, "fillAmount", [&image](float v) { image.set_fillAmount(v); });
    core::ReadField(j, "raycastTarget", image.raycastTarget);
    MaterialHandle material;
    ReadMaterialField(j, "material", material);
    // The handle starts empty, so a template without "material" leaves the image's own material
    // alone instead of replacing it with none.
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
    // The limits are set before the value, so that the value meets the template's range and not
    // the default one. Keep this order.
    ReadClamped(j, "minValue", [&slider](float v) { slider.set_minValue(v); });
    ReadClamped(j, "maxValue", [&slider](float v) { slider.set_maxValue(v); });
    ReadClamped(j, "value", [&slider](float v) { slider.SetValueWithoutNotify(v); });
  });
  // The layout components are covered by the guard above as well, since they are registered in the
  // same run.
  RegisterLayout();
}

}  // namespace bc::engine
