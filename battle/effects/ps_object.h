#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/quaternion.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/rect_transform.h"

namespace bc::battle {

class PSObjectPool;

// The rotation callers pass when they want none; placing reads it as the
// identity (an all-zero quaternion turns nothing into a degenerate matrix).
inline constexpr engine::Quaternion kNoRotation{0, 0, 0, 0};

// The behaviour on every pooled instance and the base of pooled effects.
// An instance is free (inPool, on its pool's stack, inactive, under the
// pool's parent), out (spawned, active), or put away (Revert run directly:
// inactive and marked free, but off the stack until the pools are emptied).
class PSObject : public engine::Component, public engine::ICloneableComponent {
 public:
  // The instance's rectangle when it is an interface element.
  engine::RectTransform* rt = nullptr;
  bool inPool = false;
  PSObjectPool* Pool = nullptr;

  // Run by the pool when the instance comes back: marked free, moved under
  // the pool's parent, deactivated. Does not push it back on the stack.
  virtual void Revert();
  // Gives the instance back through the pool manager unless it is free.
  void Return();
  // Return after `seconds` of scaled game time.
  void ReturnDelay(double seconds);
  // Marks the instance out and places it: world position, then the local
  // rotation, then the parent with the world position kept.
  void Spawn(const engine::Vector3& position, const engine::Quaternion& rotation, engine::GameObject* parent);
  void InitPool(PSObjectPool& pool);

  engine::Component& CloneInto(engine::GameObject& target) const override;

 private:
  friend class PSObjectPool;
  friend class PSObjectPoolManager;
  // Kept by the pool so that the already-returned test does not scan the stack.
  bool on_stack_ = false;
  // The manager's listing numbers of this instance among its active objects,
  // oldest first (an instance given back without the listing dropped and
  // spawned again is listed twice).
  std::vector<std::uint64_t> listings_;
};

}  // namespace bc::battle
