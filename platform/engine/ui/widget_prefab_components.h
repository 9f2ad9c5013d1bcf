#pragma once

namespace bc::engine {

// Lets object templates carry the engine's widgets with their fields:
//   Image: "sprite" (a picture's name), "color", "fillAmount", "raycastTarget";
//   CanvasGroup: "alpha", "interactable", "blocksRaycasts";
//   Slider: "minValue", "maxValue", "value";
//   RectTransform: "anchorMin", "anchorMax", "sizeDelta", "anchoredPosition" ([x, y]);
//   Canvas: "renderMode" ("ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace");
//   CanvasScaler: "referenceResolution", "matchWidthOrHeight".
// It replaces a bare Image registered before it; registering twice changes nothing.
void RegisterWidgetPrefabComponents();

}  // namespace bc::engine
