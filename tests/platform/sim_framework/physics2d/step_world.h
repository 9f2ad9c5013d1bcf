/*
 * Holds the entities of a physics test and runs StepPhysics2D over them directly. The adding
 * methods create a slot and return it for further setup, WithBody attaches a body, and Step hands
 * out pointers into the slots, so the step works on the stored data in place. The contacts
 * returned by one step are fed into the next.
 */
#pragma once

#include <deque>
#include <vector>

#include "platform/sim_framework/physics2d/physics_step2d.h"

namespace bc::fw::testing {

// Entities of a step without a frame: plain storage in entity order.
class StepWorld {
 public:
  struct Slot {
    EntityRef Entity;
    Transform2D Transform;
    PhysicsCollider2D Collider;
    PhysicsBody2D Body;
    bool HasCollider = false;
    bool HasBody = false;
  };

  // The returned reference stays valid while more slots are added, since a deque does not move its
  // elements when it grows at the end.
  Slot& Add(FPVector2 position) {
    Slot& s = slots_.emplace_back();
    // Taken after the slot is in place, so indices start at 1.
    s.Entity = EntityRef{static_cast<int32_t>(slots_.size()), 1};
    s.Transform.Position = position;
    return s;
  }
  Slot& AddCircle(FPVector2 position, FP radius, uint32_t callbacks = 0) {
    return AddCollider(position, PhysicsCollider2D::CreateCircle(radius), callbacks);
  }
  Slot& AddBox(FPVector2 position, FPVector2 extents, uint32_t callbacks = 0) {
    return AddCollider(position, PhysicsCollider2D::CreateBox(extents), callbacks);
  }
  Slot& AddCollider(FPVector2 position, const PhysicsCollider2D& collider, uint32_t callbacks) {
    Slot& s = Add(position);
    s.Collider = collider;
    s.Collider.Callbacks = callbacks;
    s.HasCollider = true;
    return s;
  }
  static Slot& WithBody(Slot& s, PhysicsBody2D body) {
    s.Body = body;
    s.HasBody = true;
    return s;
  }

  std::vector<ContactEvent2D> Step(FP dt) {
    std::vector<StepEntity2D> entities;
    for (Slot& s : slots_) {
      // A null pointer stands for a part the entity does not have.
      entities.push_back({s.Entity, &s.Transform, s.HasCollider ? &s.Collider : nullptr, s.HasBody ? &s.Body : nullptr});
    }
    std::vector<ContactEvent2D> events;
    contacts_ = StepPhysics2D(entities, dt, contacts_, events);
    return events;
  }

  const std::vector<Contact2D>& Contacts() const { return contacts_; }
  std::deque<Slot>& Slots() { return slots_; }

 private:
  std::deque<Slot> slots_;  // stable addresses
  std::vector<Contact2D> contacts_;
};

}  // namespace bc::fw::testing
