#pragma once

#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/fp/fp_vector2.h"

namespace bc::fw {

class Frame;

// A contact of two solid colliders, told to the registered `Entity`.
// `Normal` points from `Other` towards `Entity` (zero on exit, and for two
// boxes).
struct CollisionInfo2D {
  EntityRef Entity;
  EntityRef Other;
  FPVector2 Normal;
};

// A contact in which at least one collider is a trigger.
struct TriggerInfo2D {
  EntityRef Entity;
  EntityRef Other;
};

// The physics step's signals: each reaches the implementing systems in
// system order, once per registered entity and contact, after the step has
// moved every body (see StepPhysics2D for the order of contacts). An enter
// or stay is not told to an entity that an earlier receiver destroyed, nor
// about an other entity that is gone.
class ISignalOnCollisionEnter2D {
 public:
  virtual ~ISignalOnCollisionEnter2D() = default;
  virtual void OnCollisionEnter2D(Frame& f, const CollisionInfo2D& collision) = 0;
};

class ISignalOnCollision2D {
 public:
  virtual ~ISignalOnCollision2D() = default;
  virtual void OnCollision2D(Frame& f, const CollisionInfo2D& collision) = 0;
};

class ISignalOnCollisionExit2D {
 public:
  virtual ~ISignalOnCollisionExit2D() = default;
  virtual void OnCollisionExit2D(Frame& f, const CollisionInfo2D& collision) = 0;
};

class ISignalOnTriggerEnter2D {
 public:
  virtual ~ISignalOnTriggerEnter2D() = default;
  virtual void OnTriggerEnter2D(Frame& f, const TriggerInfo2D& trigger) = 0;
};

class ISignalOnTrigger2D {
 public:
  virtual ~ISignalOnTrigger2D() = default;
  virtual void OnTrigger2D(Frame& f, const TriggerInfo2D& trigger) = 0;
};

class ISignalOnTriggerExit2D {
 public:
  virtual ~ISignalOnTriggerExit2D() = default;
  virtual void OnTriggerExit2D(Frame& f, const TriggerInfo2D& trigger) = 0;
};

}  // namespace bc::fw
