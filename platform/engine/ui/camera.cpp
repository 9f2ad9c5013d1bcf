/*
 * Converts points between world, screen and viewport space. World and screen conversions share one
 * scale and one origin, which are worked out anew on each call, so changes to the screen, the size
 * or the mode take effect at once. Viewport conversions go through screen points.
 */
#include "platform/engine/ui/camera.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/screen.h"

namespace bc::engine {

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::ScreenPixelsPerUnit() const {
  // Orthographic, a screen 1920 pixels high with size 5 gives 1920 / 10 = 192 pixels per unit. A
  // size of 0 divides to infinity, which the finiteness test below catches.
  const float scale = orthographic ? static_cast<float>(pixelHeight()) / (2 * orthographicSize) : pixelsPerUnit;
  // Zero, negative or not a number: no point of the world could be placed.
  if (!(scale > 0) || !std::isfinite(scale)) {
    throw core::InvalidOperationException("The camera's size or pixels per unit leave it no view to map points in.");
  }
  return scale;
}

Vector2 Camera::ScreenPointOfEye() const {
  if (!orthographic) return {};
  return {static_cast<float>(pixelWidth()) / 2, static_cast<float>(pixelHeight()) / 2};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 eye = gameObject().position();
  // The offset from the eye is turned into the camera's own axes before scaling. On a 1080 x 1920
  // orthographic view of size 5, with an unturned camera at the origin, (1, 2, 10) maps to (540 +
  // 192, 960 + 384, 10).
  const Vector3 local = gameObject().rotation().Inverse() * Vector3{world.x - eye.x, world.y - eye.y, world.z - eye.z};
  const float scale = ScreenPixelsPerUnit();
  const Vector2 origin = ScreenPointOfEye();
  return {origin.x + local.x * scale, origin.y + local.y * scale, local.z};
}

// Undoes WorldToScreenPoint in reverse order: remove the origin, divide by the scale, turn, then
// add the eye. Depth is never scaled, so z passes through both ways.
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const float scale = ScreenPixelsPerUnit();
  const Vector2 origin = ScreenPointOfEye();
  const Vector3 local{(screen.x - origin.x) / scale, (screen.y - origin.y) / scale, screen.z};
  const Vector3 offset = gameObject().rotation() * local;
  const Vector3 eye = gameObject().position();
  return {eye.x + offset.x, eye.y + offset.y, eye.z + offset.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Camera* Camera::FindInActiveScene() {
  Scene* scene = SceneManager::GetActiveScene();
  if (scene == nullptr) return nullptr;
  for (GameObject* root : scene->GetRootGameObjects()) {
    // Roots are searched in the scene's order, and the first match ends the search.
    if (Camera* camera = root->GetComponentInChildren<Camera>()) return camera;
  }
  return nullptr;
}

Component& Camera::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<Camera>();
  copy.pixelsPerUnit = pixelsPerUnit;
  copy.orthographicSize = orthographicSize;
  copy.orthographic = orthographic;
  return copy;
}

}  // namespace bc::engine
