/*
 * Builds a tween from the component's configured fields and passes playback calls on to it.
 * CreateTween or RegenerateTween has to come first: while tween_ is null, Play, Pause, Restart and
 * Rewind do nothing. The tween leaves Build paused, and it is killed when the component is
 * destroyed. RegisterTweenPrefabComponents lets prefabs fill in the fields from JSON.
 */
#include "platform/engine/tween/tween_animation.h"

#include "platform/core/errors.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/tween/tween_fields.h"
#include "platform/engine/tween/tweens.h"

namespace bc::engine::tween {

std::shared_ptr<Tween> TweenAnimation::Build() {
  GameObject* object = TargetObject();
  if (object == nullptr) {
    throw core::InvalidOperationException("The tween animation on '" + gameObject().name() + "' has no target.");
  }
  std::shared_ptr<Tween> made;
  switch (kind) {
    case TweenAnimationKind::Move: {
      Vector3 end = endValue;
      // The position is read once, while building, so the end stays put if endTarget moves later.
      // Only x and y come from it; z is still that of endValue.
      if (const GameObject* towards = endTarget.Get()) end = {towards->position().x, towards->position().y, endValue.z};
      made = MoveTo(*object, end, duration);
      break;
    }
    case TweenAnimationKind::LocalMove: made = LocalMoveTo(*object, endValue, duration); break;
    case TweenAnimationKind::Scale: made = ScaleTo(*object, endValue, duration); break;
    case TweenAnimationKind::OrthoSize: {
      Camera* camera = object->GetComponent<Camera>();
      if (camera == nullptr) {
        throw core::InvalidOperationException("The tween animation on '" + gameObject().name() +
                                              "' animates a camera size, but '" + object->name() +
                                              "' has no camera.");
      }
      made = OrthoSizeTo(*camera, endSize, duration);
      break;
    }
  }
  if (made == nullptr) throw core::InvalidOperationException("Unknown tween animation kind.");
  // A new tween plays at once, so it is paused here and gets its ease and delay before its first
  // move.
  made->Pause();
  made->SetEase(ease);
  made->SetDelay(delay);
  return made;
}

void TweenAnimation::CreateTween() {
  // A completed tween still counts as active and is kept. Only a killed one, for example after its
  // target was destroyed, is built anew.
  if (tween_ == nullptr || !tween_->IsActive()) tween_ = Build();
}

void TweenAnimation::RegenerateTween() {
  if (tween_ != nullptr) tween_->Kill();
  // Cleared before Build, which can throw, so that a failure leaves no tween here instead of the
  // killed one.
  tween_ = nullptr;
  tween_ = Build();
}

void TweenAnimation::Play() {
  if (tween_ != nullptr) tween_->Play();
}

void TweenAnimation::Pause() {
  if (tween_ != nullptr) tween_->Pause();
}

void TweenAnimation::Restart() {
  if (tween_ != nullptr) tween_->Restart(true);
}

void TweenAnimation::Rewind() {
  if (tween_ != nullptr) tween_->Rewind(true);
}

void TweenAnimation::OnDestroy() {
  if (tween_ != nullptr) tween_->Kill();
}

Component& TweenAnimation::CloneInto(GameObject& copy) const {
  // The copy gets the settings but not tween_, so it has to create its own tween and does not
  // share playback with the original.
  auto& made = copy.AddComponent<TweenAnimation>();
  made.target = target.CopyUnresolved();
  made.kind = kind;
  made.endValue = endValue;
  made.endTarget = endTarget;
  made.endSize = endSize;
  made.duration = duration;
  made.delay = delay;
  made.ease = ease;
  return made;
}

void RegisterTweenPrefabComponents() {
  // Makes repeated calls harmless: the component is registered once.
  if (PrefabComponents::IsRegistered("TweenAnimation")) return;
  PrefabComponents::Register("TweenAnimation", [](GameObject& o, const core::Json& j) {
    auto& animation = o.AddComponent<TweenAnimation>();
    ReadTargetField(j, "target", animation.target);
    // Without a "kind" the component keeps its default, while an unknown name raises an error
    // instead of being ignored.
    if (auto it = j.find("kind"); it != j.end()) {
      const auto kind = core::EnumFromName<TweenAnimationKind>(it->get<std::string>());
      if (!kind) throw core::FormatException("Unknown tween animation kind '" + it->get<std::string>() + "'.");
      animation.kind = *kind;
    }
    ReadVectorField(j, "endValue", animation.endValue);
    core::ReadField(j, "endSize", animation.endSize);
    core::ReadField(j, "duration", animation.duration);
    core::ReadField(j, "delay", animation.delay);
    ReadEaseField(j, "ease", animation.ease);
  });
}

}  // namespace bc::engine::tween
