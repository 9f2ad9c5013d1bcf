#pragma once

#include <string_view>

#include "platform/sim_framework/ecs/system.h"
#include "platform/sim_framework/physics2d/physics_layers2d.h"

namespace bc::fw {

// The framework's 2D physics system: each tick it steps every entity with
// a Transform2D (and a PhysicsCollider2D and/or PhysicsBody2D) by the
// frame's delta time, in entity order, keeps the contacts in the frame's
// PhysicsState2D and then raises the contact signals. It holds the named
// layers of the simulation's configuration, which queries read through
// Physics2D::Layers.
class PhysicsSystem2D : public SystemBase {
 public:
  explicit PhysicsSystem2D(PhysicsLayers2D layers = {}) : layers_(std::move(layers)) {}

  std::string_view Name() const override { return "PhysicsSystem2D"; }
  void OnInit(Frame& f) override;
  void Update(Frame& f) override;

  const PhysicsLayers2D& Layers() const { return layers_; }

 private:
  PhysicsLayers2D layers_;
};

}  // namespace bc::fw
