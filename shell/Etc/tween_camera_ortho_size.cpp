/*
 * Finds a camera and tweens its orthographic size. A camera already set comes first, then the one
 * at targetPath; with neither, Play falls back to the active scene's camera before the base class
 * builds the tween.
 */
#include "shell/Etc/tween_camera_ortho_size.h"

#include "platform/core/errors.h"
#include "platform/engine/tween/object_target.h"
#include "platform/engine/tween/tweens.h"

namespace bc::shell {

void TweenCameraOrthoSize::Play(std::function<void()> endAction, std::function<void()> startAction) {
  // This fallback belongs to Play alone: a preview without a camera or path throws in
  // RequireCamera. A configured path that leads nowhere throws too, and does not fall back.
  if (!target && targetPath.empty()) target = engine::ObjectRef<engine::Camera>(engine::Camera::FindInActiveScene());
  CustomTweener::Play(std::move(endAction), std::move(startAction));
}

engine::Camera& TweenCameraOrthoSize::RequireCamera() {
  // The path is searched only while no live camera is held; a camera found is kept in `target` for
  // later calls.
  if (!target && !targetPath.empty()) {
    if (engine::GameObject* holder = engine::tween::FindByPath(gameObject(), targetPath)) {
      target = engine::ObjectRef<engine::Camera>(holder->GetComponent<engine::Camera>());
    }
  }
  engine::Camera* camera = target.Get();
  if (camera == nullptr) {
    throw core::InvalidOperationException("The camera size tweener on '" + gameObject().name() + "' has no camera.");
  }
  return *camera;
}

std::shared_ptr<engine::tween::Tween> TweenCameraOrthoSize::BuildTween() {
  return engine::tween::OrthoSizeTo(RequireCamera(), size, duration);
}

engine::Component& TweenCameraOrthoSize::CloneInto(engine::GameObject& copy) const {
  auto& made = copy.AddComponent<TweenCameraOrthoSize>();
  CopyConfigurationInto(made);
  made.size = size;
  made.target = target;
  made.targetPath = targetPath;
  return made;
}

void TweenCameraOrthoSize::RemapReferences(const engine::CloneMap& map) {
  target = engine::ObjectRef<engine::Camera>(map.Map(target.Get()));
}

}  // namespace bc::shell
