#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/tween/tween_animation.h"
#include "platform/engine/ui/cloneable.h"
#include "shell/Etc/camera_movement_info.h"

namespace bc::shell {

// Plays named camera moves one after another. Each direct child of the
// container's object is a move, named by the child's name, whose tween
// animations run together. At most one queued move starts per frame; a move
// already waiting or running is not queued again; a move on the object that
// a running move animates stops that one. Main thread only.
class CameraMoveContainer : public engine::Component, public engine::ICloneableComponent {
 public:
  using TweenAnimation = engine::tween::TweenAnimation;

  // The move last started.
  engine::ObjectRef<engine::GameObject> movement;
  std::deque<std::shared_ptr<CameraMovementInfo>> waitQueue;
  // Running moves, in the order they started.
  std::vector<std::shared_ptr<CameraMovementInfo>> playing;
  std::map<std::string, engine::ObjectRef<engine::GameObject>> movementDict;

  // Registers the children; of two with one name the first stays.
  void Awake() override;

  // Queues the named move; a name that is not a child's does nothing. With
  // `isRewind`, each animation goes back to its start when it completes.
  void Play(const std::string& movementName, bool isRewind);

  // The animations of the named move; none for a name that is not registered.
  std::optional<std::vector<TweenAnimation*>> GetTweensByName(const std::string& name) const;
  static std::vector<TweenAnimation*> GetTweensByMovement(const engine::GameObject& child);
  // The animations of `movement`, each having built and played its tween when it had none.
  std::vector<TweenAnimation*> GetTweensAndCreateTween();

  engine::Component& CloneInto(engine::GameObject& copy) const override;

 private:
  bool IsQueuedOrPlaying(const engine::GameObject& child) const;
  void InterruptMovesOn(const engine::GameObject* target);
  void StartMove(const std::shared_ptr<CameraMovementInfo>& info);
  void RemovePlaying(const CameraMovementInfo* info);
  // Starts one queued move per frame until the queue is empty.
  async::Task<void> RunQueue();

  bool running_queue_ = false;
};

}  // namespace bc::shell
