/*
 * Runs the physics step on a frame and reports its contacts as signals. Update gathers the
 * entities, passes the step the contacts stored by the previous update, stores the new ones and
 * only then delivers the events. The contact list lives in the frame, so enter and stay come out
 * the same after a rollback.
 */
#include "platform/sim_framework/physics2d/physics_system2d.h"

#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/physics2d/physics_signals2d.h"
#include "platform/sim_framework/physics2d/physics_state2d.h"
#include "platform/sim_framework/physics2d/physics_step2d.h"

namespace bc::fw {
namespace {

// The frame's one physics state, made on first use.
PhysicsState2D& StateOf(Frame& f) {
  for (auto [e, state] : f.Filter<PhysicsState2D>()) {
    // A handle that no longer resolves gets a fresh, empty list, so contacts still touching are
    // reported as enter again.
    if (!f.TryResolveList(state.Contacts)) state.Contacts = f.AllocateList<Contact2D>();
    return state;
  }
  EntityRef holder = f.Create();
  PhysicsState2D& state = f.Add<PhysicsState2D>(holder);
  state.Contacts = f.AllocateList<Contact2D>();
  return state;
}

void Deliver(Frame& f, const ContactEvent2D& e) {
  bool exit = (e.Flag & (PhysicsCallbacks2D::CollisionExit | PhysicsCallbacks2D::TriggerExit)) != 0;
  // An exit is still told when the other entity is gone, since its destruction may be what ended
  // the contact.
  if (!f.Exists(e.Entity) || (!exit && !f.Exists(e.Other))) return;
  CollisionInfo2D collision{e.Entity, e.Other, e.Normal};
  TriggerInfo2D trigger{e.Entity, e.Other};
  // Flag holds a single bit, so comparing whole values is enough.
  switch (e.Flag) {
    case PhysicsCallbacks2D::CollisionEnter:
      f.Signal<ISignalOnCollisionEnter2D>([&](auto& s) { s.OnCollisionEnter2D(f, collision); });
      break;
    case PhysicsCallbacks2D::CollisionStay:
      f.Signal<ISignalOnCollision2D>([&](auto& s) { s.OnCollision2D(f, collision); });
      break;
    case PhysicsCallbacks2D::CollisionExit:
      f.Signal<ISignalOnCollisionExit2D>([&](auto& s) { s.OnCollisionExit2D(f, collision); });
      break;
    case PhysicsCallbacks2D::TriggerEnter:
      f.Signal<ISignalOnTriggerEnter2D>([&](auto& s) { s.OnTriggerEnter2D(f, trigger); });
      break;
    case PhysicsCallbacks2D::TriggerStay:
      f.Signal<ISignalOnTrigger2D>([&](auto& s) { s.OnTrigger2D(f, trigger); });
      break;
    case PhysicsCallbacks2D::TriggerExit:
      f.Signal<ISignalOnTriggerExit2D>([&](auto& s) { s.OnTriggerExit2D(f, trigger); });
      break;
    default:
      break;
  }
}

}  // namespace

void PhysicsSystem2D::OnInit(Frame& f) { StateOf(f); }

void PhysicsSystem2D::Update(Frame& f) {
  std::vector<StepEntity2D> entities;
  entities.reserve(static_cast<std::size_t>(f.ComponentCount<Transform2D>()));
  const auto colliders = f.Access<PhysicsCollider2D>();
  const auto bodies = f.Access<PhysicsBody2D>();
  for (auto [e, transform] : f.Filter<Transform2D>()) {
    PhysicsCollider2D* collider = colliders.TryGet(e);
    PhysicsBody2D* body = bodies.TryGet(e);
    // A collider without a body acts as a static obstacle, and a body without a collider still
    // moves; a transform with neither is left out.
    if (collider != nullptr || body != nullptr) entities.push_back({e, &transform, collider, body});
  }
  PhysicsState2D& state = StateOf(f);
  ListView<Contact2D> stored = f.ResolveList(state.Contacts);
  std::vector<Contact2D> previous = stored.ToVector();
  std::vector<ContactEvent2D> events;
  std::vector<Contact2D> current = StepPhysics2D(entities, f.DeltaTime, previous, events);
  stored.Clear();
  // Keeps the sorted order, which the next step's binary search over the previous contacts relies
  // on.
  for (const Contact2D& c : current) stored.Add(c);
  // Receivers may create and destroy entities: nothing of the step is held
  // past this point but the events.
  for (const ContactEvent2D& e : events) Deliver(f, e);
}

}  // namespace bc::fw
