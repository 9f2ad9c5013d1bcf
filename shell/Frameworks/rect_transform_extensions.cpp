/*
 * Converts a world point to a fraction of the camera's view, then to a position on the element's
 * canvas.
 */
#include "shell/Frameworks/rect_transform_extensions.h"

#include "platform/core/errors.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/canvas.h"

namespace bc::shell {

namespace {

// Starts at the object itself and climbs through its parents, so the nearest canvas wins; null
// when the top is reached without one.
const engine::Canvas* EnclosingCanvas(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (const auto* canvas = o->GetComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

}  // namespace

void RectTransformExtensions::PositionFromWorldPosition(engine::RectTransform& rectTransform,
                                                        const engine::Vector3& worldPos) {
  const engine::Camera* camera = engine::Camera::FindInActiveScene();
  if (camera == nullptr) throw core::NullReferenceException("There is no main camera to place the element by.");
  const engine::Canvas* canvas = EnclosingCanvas(rectTransform.gameObject());
  if (canvas == nullptr) throw core::NullReferenceException("The element is on no canvas.");
  // Both checks come before the first write, so a throw leaves the element's anchors as they were.
  const engine::Vector3 viewport = camera->WorldToViewportPoint(worldPos);
  const engine::Vector2 size = canvas->size();
  rectTransform.anchorMin = {0, 0};
  rectTransform.anchorMax = {0, 0};
  // A 1000 x 500 canvas and viewport (0.5, 0.2) give (500, 100). Nothing is clamped, so fractions
  // outside 0 to 1 land off the canvas.
  rectTransform.SetAnchoredPosition({size.x * viewport.x, size.y * viewport.y});
}

}  // namespace bc::shell
