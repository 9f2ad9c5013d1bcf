#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/json.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/ecs/system.h"

namespace bc::fw {

// Everything one slot contributes to a tick, in wire form: the serialised
// input record and the serialised commands in send order.
struct PlayerTick {
  std::vector<std::byte> Input;
  std::vector<std::vector<std::byte>> Commands;
  bool Confirmed = true;
  friend bool operator==(const PlayerTick&, const PlayerTick&) = default;
};

struct TickInput {
  std::array<PlayerTick, kMaxPlayers> Players;
};

struct RunSettings {
  std::int32_t Seed = 0;
  std::int32_t PlayerCount = 1;
  std::int32_t TickRate = 60;
};

// A game: its schema, its systems in order and the assets its rules read.
// The game may make frames of its own class derived from Frame (helpers
// only, no data members: all state is in the frame's storage). Frames refer
// to the simulation's schema, systems and assets, so they must not outlive it.
class Simulation {
 public:
  using FrameFactory = std::function<std::unique_ptr<Frame>(const SimulationContext&)>;

  Simulation(std::shared_ptr<const Schema> schema, std::shared_ptr<SystemList> systems, const AssetStore* assets = nullptr,
             FrameFactory factory = {});

  const SimulationContext& Context() const { return context_; }
  const Schema& GetSchema() const { return *schema_; }
  std::unique_ptr<Frame> CreateFrame() const;
  // The frame before the first tick of a new run: number 0, zero globals,
  // DeltaTime 1 / TickRate, the RNG seeded.
  std::unique_ptr<Frame> NewRun(const RunSettings& settings, const core::Json& runtimeConfig) const;

  // Steps f to the next tick: number + 1, the tick's input and commands,
  // OnInit of every system at tick 1, player joins (runtime player stored,
  // player-added signal), then every system's Update. Raised events and
  // effects stay readable on f until its next step.
  void Step(Frame& f, const TickInput& input, bool verified) const;

 private:
  std::shared_ptr<const Schema> schema_;
  std::shared_ptr<SystemList> systems_;
  SimulationContext context_;
  FrameFactory factory_;
};

}  // namespace bc::fw
