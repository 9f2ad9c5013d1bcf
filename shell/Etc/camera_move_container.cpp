/*
 * Turns requests for named moves into running tweens, at most one new move per frame. Play checks
 * a request and puts it on waitQueue; RunQueue takes it off in a later frame and hands it to
 * StartMove, which lists it in playing and starts its animations. The completion step of a tween
 * takes it off playing again. One CameraMovementInfo follows a request through both lists, so its
 * address identifies the running entry. Awake has to fill movementDict before Play can find a
 * name.
 */
#include "shell/Etc/camera_move_container.h"

#include <algorithm>

#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/async/unhandled_error.h"

namespace bc::shell {

void CameraMoveContainer::Awake() {
  for (const auto& child : gameObject().children()) {
    // Names are read here once, so a child added or renamed later is not found under its new name.
    movementDict.try_emplace(child->name(), child.get());
  }
}

void CameraMoveContainer::Play(const std::string& movementName, bool isRewind) {
  const auto found = movementDict.find(movementName);
  if (found == movementDict.end()) return;
  engine::GameObject* child = found->second.Get();
  // Checked before anything is interrupted, so repeating a move that is already waiting or running
  // leaves the running moves alone.
  if (child == nullptr || IsQueuedOrPlaying(*child)) return;
  const auto animations = GetTweensByMovement(*child);
  // The first animation stands for the whole move: its target decides which running moves stop. A
  // move without animations stops none.
  if (!animations.empty()) InterruptMovesOn(animations.front()->TargetObject());
  auto info = std::make_shared<CameraMovementInfo>();
  info->Movement = engine::ObjectRef<engine::GameObject>(child);
  info->IsRewind = isRewind;
  waitQueue.push_back(std::move(info));
  // One loop serves the whole queue. A request made while it runs is picked up by that loop.
  if (!running_queue_) async::Forget(RunQueue());
}

std::optional<std::vector<engine::tween::TweenAnimation*>> CameraMoveContainer::GetTweensByName(
    const std::string& name) const {
  const auto found = movementDict.find(name);
  if (found == movementDict.end()) return std::nullopt;
  const engine::GameObject* child = found->second.Get();
  // A registered child that is gone gives an empty list, which callers can tell from the nullopt
  // of an unknown name.
  if (child == nullptr) return std::vector<TweenAnimation*>{};
  return GetTweensByMovement(*child);
}

std::vector<engine::tween::TweenAnimation*> CameraMoveContainer::GetTweensByMovement(const engine::GameObject& child) {
  return child.GetComponents<TweenAnimation>();
}

std::vector<engine::tween::TweenAnimation*> CameraMoveContainer::GetTweensAndCreateTween() {
  const engine::GameObject* current = movement.Get();
  if (current == nullptr) return {};
  auto animations = GetTweensByMovement(*current);
  for (TweenAnimation* animation : animations) {
    // Tweens that are still active are left as they are; rebuilding them would start them over.
    const auto& tween = animation->GetTween();
    if (tween == nullptr || !tween->IsActive()) {
      animation->CreateTween();
      animation->Play();
    }
  }
  return animations;
}

bool CameraMoveContainer::IsQueuedOrPlaying(const engine::GameObject& child) const {
  // Compares objects, not names. An entry whose object is gone yields null and so matches no
  // child.
  const auto same = [&child](const std::shared_ptr<CameraMovementInfo>& info) { return info->Movement.Get() == &child; };
  return std::any_of(waitQueue.begin(), waitQueue.end(), same) || std::any_of(playing.begin(), playing.end(), same);
}

void CameraMoveContainer::InterruptMovesOn(const engine::GameObject* target) {
  // A copy, because RemovePlaying erases from playing inside the loop and would invalidate its
  // iterators.
  const auto running = playing;
  for (auto it = running.rbegin(); it != running.rend(); ++it) {
    const engine::GameObject* child = (*it)->Movement.Get();
    if (child == nullptr) continue;
    const auto animations = GetTweensByMovement(*child);
    if (animations.empty() || animations.front()->TargetObject() != target) continue;
    animations.front()->Pause();
    RemovePlaying(it->get());
  }
}

void CameraMoveContainer::StartMove(const std::shared_ptr<CameraMovementInfo>& info) {
  engine::GameObject* child = info->Movement.Get();
  if (child == nullptr) return;  // the move's object went away while it waited
  movement = engine::ObjectRef<engine::GameObject>(child);
  playing.push_back(info);
  const auto animations = GetTweensByMovement(*child);
  for (TweenAnimation* animation : animations) {
    animation->CreateTween();
    animation->Play();
  }
  for (TweenAnimation* animation : animations) {
    animation->RegenerateTween();
    animation->Restart();
    // The step is set after RegenerateTween and Restart, on the tween GetTween returns at that
    // point. It holds no owning pointers, so it neither keeps the container or the move alive nor
    // touches them once they are gone.
    animation->GetTween()->OnComplete([self = engine::ObjectRef<CameraMoveContainer>(this),
                                       done = engine::ObjectRef<TweenAnimation>(animation),
                                       which = std::weak_ptr<CameraMovementInfo>(info), rewind = info->IsRewind] {
      CameraMoveContainer* container = self.Get();
      if (container == nullptr) return;
      // Each animation of the move carries this step. The first to complete takes the move off the
      // list; for the others there is nothing left to erase.
      if (const auto finished = which.lock()) container->RemovePlaying(finished.get());
      if (rewind && done) done->Rewind();
    });
  }
}

void CameraMoveContainer::RemovePlaying(const CameraMovementInfo* info) {
  std::erase_if(playing, [info](const std::shared_ptr<CameraMovementInfo>& p) { return p.get() == info; });
}

async::Task<void> CameraMoveContainer::RunQueue() {
  // Taken before the first wait, since the component can be destroyed during any wait and its
  // members must not be read before this reference is checked.
  const engine::ObjectRef<CameraMoveContainer> self(this);
  running_queue_ = true;
  while (true) {
    co_await async::NextFrame();
    if (!self) co_return;  // destroyed: nothing left to play
    // Two moves queued together on an active container start in the first and second frame; the
    // third finds the queue empty and ends the loop, and the next Play starts a new one.
    if (waitQueue.empty()) break;
    if (!gameObject().activeInHierarchy()) continue;  // an inactive container has no frames
    const auto next = waitQueue.front();
    // Removed before it starts, so a move that throws is not tried again in the next frame.
    waitQueue.pop_front();
    try {
      StartMove(next);
    } catch (...) {
      // A badly configured move must not stop the ones queued after it.
      async::ReportUnhandledError(std::current_exception());
    }
  }
  running_queue_ = false;
}

engine::Component& CameraMoveContainer::CloneInto(engine::GameObject& copy) const {
  // Nothing configured: the copy registers its own children when it wakes.
  return copy.AddComponent<CameraMoveContainer>();
}

}  // namespace bc::shell
