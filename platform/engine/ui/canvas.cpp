/*
 * Works out how many screen pixels a canvas unit covers and, from that, the canvas's size. Nothing
 * is cached: each query reads the scaler and the screen again.
 */
#include "platform/engine/ui/canvas.h"

#include <cmath>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/screen.h"

namespace bc::engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Ratios of zero or below have no usable logarithm, so the scale falls back to 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // Blend in log space so that matching half way treats doubling and halving alike.
  const double log_width = std::log2(screen.x / referenceResolution.x);
  const double log_height = std::log2(screen.y / referenceResolution.y);
  // With reference 1080 x 1920, a 2160 x 960 screen gives logs 1 and -1; matching half way blends
  // them to 0, a scale of 1, where averaging the plain ratios 2 and 0.5 would give 1.25.
  const double blended = log_width + (log_height - log_width) * matchWidthOrHeight;
  return static_cast<float>(std::exp2(blended));
}

Component& CanvasScaler::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<CanvasScaler>();
  copy.uiScaleMode = uiScaleMode;
  copy.referenceResolution = referenceResolution;
  copy.matchWidthOrHeight = matchWidthOrHeight;
  copy.scaleFactor = scaleFactor;
  return copy;
}

float Canvas::scaleFactor() const {
  const auto* scaler = gameObject().GetComponent<CanvasScaler>();
  if (scaler == nullptr) return 1;
  return scaler->ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Vector2 Canvas::size() const {
  const float scale = scaleFactor();
  return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

Component& Canvas::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<Canvas>();
  copy.renderMode = renderMode;
  copy.worldCamera = worldCamera;
  return copy;
}

// CloneInto copies the camera reference as it stands; this step replaces it with the map's answer
// for that camera.
void Canvas::RemapReferences(const CloneMap& map) { worldCamera = ObjectRef<Camera>(map.Map(worldCamera.Get())); }

}  // namespace bc::engine
