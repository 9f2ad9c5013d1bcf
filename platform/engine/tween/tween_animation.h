#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/enum_names.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/object_target.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::engine::tween {

#define BC_TWEEN_ANIMATION_KINDS(X) X(Move, 0) X(LocalMove, 1) X(Scale, 2) X(OrthoSize, 3)
// What a configured animation changes on its target: world position, local
// position, local scale, or the orthographic size of the target's camera.
BC_NAMED_ENUM(TweenAnimationKind, std::int32_t, BC_TWEEN_ANIMATION_KINDS)
#undef BC_TWEEN_ANIMATION_KINDS

// A tween configured in an object template (the pieces of a camera move):
// the tween is built from the fields on demand and can be rebuilt, replayed
// and rewound. Main thread only.
class TweenAnimation : public Component, public ICloneableComponent {
 public:
  ObjectTarget target;
  TweenAnimationKind kind = TweenAnimationKind::Move;
  Vector3 endValue;   // Move, LocalMove, Scale
  // Move: when set, the end is this object's world x and y as the tween is
  // built, at endValue's z (a move towards an object placed at run time).
  ObjectRef<GameObject> endTarget;
  float endSize = 5;  // OrthoSize
  double duration = 1;
  double delay = 0;
  Ease ease = Ease::OutQuad;

  // The animated object: `target`, else the own object; none when the path
  // names no object or the target is gone.
  GameObject* TargetObject() { return target.Resolve(gameObject()); }
  // The current tween; none before the first CreateTween.
  const std::shared_ptr<Tween>& GetTween() const { return tween_; }

  // Builds the tween, paused, when there is none (or the last was killed).
  // InvalidOperationException when there is no target (or, for OrthoSize,
  // no camera on it).
  void CreateTween();
  // Kills the current tween and builds a fresh paused one from the fields.
  void RegenerateTween();
  void Play();
  void Pause();
  // From the beginning, its delay included.
  void Restart();
  // Back to the start values, its delay included, and paused.
  void Rewind();

  void Awake() override { TargetObject(); }
  void OnDestroy() override;
  Component& CloneInto(GameObject& copy) const override;
  void RemapReferences(const CloneMap& map) override {
    target.Remap(map);
    endTarget = ObjectRef<GameObject>(map.Map(endTarget.Get()));
  }

 private:
  std::shared_ptr<Tween> Build();

  std::shared_ptr<Tween> tween_;
};

// Lets object templates carry "TweenAnimation" components: fields "target"
// (child path), "kind", "endValue", "endSize", "duration", "delay", "ease".
// Safe to call again.
void RegisterTweenPrefabComponents();

}  // namespace bc::engine::tween
