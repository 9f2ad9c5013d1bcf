#pragma once

#include <string>

#include "platform/engine/scene/object.h"
#include "platform/engine/ui/camera.h"
#include "shell/Etc/custom_tweener.h"

namespace bc::shell {

// Resizes a camera's orthographic size to `size`; with no camera set, Play
// takes the main camera (the first of the active scene).
class TweenCameraOrthoSize : public CustomTweener {
 public:
  float size = 5;
  engine::ObjectRef<engine::Camera> target;
  // Where the camera is, as a child path below this object, for templates.
  std::string targetPath;
  float resetParam = 0;

  void Play(std::function<void()> endAction = {}, std::function<void()> startAction = {}) override;
  engine::Component& CloneInto(engine::GameObject& copy) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  std::shared_ptr<engine::tween::Tween> BuildTween() override;
  void SaveResetParam() override { resetParam = RequireCamera().orthographicSize; }
  void RestoreResetParam() override { RequireCamera().orthographicSize = resetParam; }

 private:
  // The configured camera; InvalidOperationException when there is none.
  engine::Camera& RequireCamera();
};

}  // namespace bc::shell
