#include "platform/engine/ui/camera.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/screen.h"

namespace bc::engine {

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector2 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 eye = gameObject().position();
  return {(world.x - eye.x) * pixelsPerUnit, (world.y - eye.y) * pixelsPerUnit};
}

Vector2 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector2 screen = WorldToScreenPoint(world);
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight())};
}

Camera* Camera::FindInActiveScene() {
  Scene* scene = SceneManager::GetActiveScene();
  if (scene == nullptr) return nullptr;
  for (GameObject* root : scene->GetRootGameObjects()) {
    if (Camera* camera = root->GetComponentInChildren<Camera>()) return camera;
  }
  return nullptr;
}

Component& Camera::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<Camera>();
  copy.pixelsPerUnit = pixelsPerUnit;
  copy.orthographicSize = orthographicSize;
  return copy;
}

}  // namespace bc::engine
