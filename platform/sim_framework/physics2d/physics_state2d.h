#pragma once

#include <type_traits>

#include "platform/sim_framework/ecs/frame_heap.h"
#include "platform/sim_framework/physics2d/physics_step2d.h"

namespace bc::fw {

// The physics state that must roll back with the frame: the contacts that
// lasted to the end of the last step (sorted), so that the next step tells
// enter from stay. One entity of the frame carries it.
struct PhysicsState2D {
  List<Contact2D> Contacts;
};

static_assert(std::has_unique_object_representations_v<PhysicsState2D>);

}  // namespace bc::fw
