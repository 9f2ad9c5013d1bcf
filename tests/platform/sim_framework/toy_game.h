/*
 * Keeps its whole game state in the frame, so a run can be rolled back, saved and compared by
 * checksum. The systems work together through ToyGlobals: spawning fills the Alive list, input
 * stores LastAim and lowers Health, movement reads LastAim, and decay takes the dead off the list.
 * MakeSimulation bundles schema and systems. A Driver then plays a session from the scripted
 * functions, feeding each tick before it is stepped.
 */
#pragma once

// A small game on the framework, used by the determinism tests and the
// benchmarks: bodies spawned on a timer, moved toward each player's aim,
// bounced off walls, worn down and struck by commands.

#include <map>
#include <memory>
#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/frame_timer.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/fp/fp_vector2.h"
#include "platform/sim_framework/session/session.h"

namespace bc::fw::toy {

struct Body {
  FPVector2 Position;
  FPVector2 Velocity;
};
struct Health {
  std::int32_t Value;
  std::int32_t LastHitTick;
};
struct ToyGlobals {
  std::int32_t Spawned;
  std::int32_t Strikes;
  FP Energy;
  // Holds the entities from their spawn until DecaySystem destroys them. Strikes pick their target
  // here, so adding and removing must keep pace with the entities themselves.
  List<EntityRef> Alive;
  HashSet<std::int32_t> StruckTicks;
  FrameTimer SpawnTimer;
  FPVector2 LastAim[2];
  std::int32_t PlayersJoined;
  std::int32_t Filler;
};
struct ToyInput {
  FPVector2 Aim;
  std::int32_t Buttons = 0;
  std::int32_t Filler = 0;
  void Serialize(Serializer& s) {
    s.Serialize(Aim);
    s.Serialize(Buttons);
  }
};

class StrikeCommand : public Command<StrikeCommand> {
 public:
  std::int32_t Target = 0;
  void Serialize(Serializer& s) override { s.Serialize(Target); }
};
class BoostCommand : public Command<BoostCommand> {
 public:
  FPVector2 Impulse;
  void Serialize(Serializer& s) override { s.Serialize(Impulse); }
};

struct EventSpawned {
  FPVector2 Position;
  std::int32_t Number;
  friend bool operator==(const EventSpawned&, const EventSpawned&) = default;
};
struct EventStrike {
  std::int32_t Slot;
  std::int32_t Tick;
  friend bool operator==(const EventStrike&, const EventStrike&) = default;
};
struct EventDied {
  EntityRef Entity;
  friend bool operator==(const EventDied&, const EventDied&) = default;
};
struct EventMilestone {
  std::int32_t Tick;
  friend bool operator==(const EventMilestone&, const EventMilestone&) = default;
};

class ISignalStruck {
 public:
  virtual ~ISignalStruck() = default;
  virtual void OnStruck(Frame& f, EntityRef target) = 0;
};

class SpawnSystem : public SystemBase {
 public:
  std::string_view Name() const override { return "SpawnSystem"; }
  void OnInit(Frame& f) override {
    auto& g = f.Global<ToyGlobals>();
    // The list and the set must be allocated before InputSystem resolves them for a strike, so it
    // is done at init and not at the first spawn.
    g.Alive = f.AllocateList<EntityRef>(8);
    g.StruckTicks = f.AllocateHashSet<std::int32_t>();
    g.SpawnTimer = FrameTimer::FromSeconds(f, FP::FromRaw(16384));
  }
  void Update(Frame& f) override {
    auto& g = f.Global<ToyGlobals>();
    if (!g.SpawnTimer.HasExpired(f)) return;
    // Restarting the timer is what makes spawning repeat, a quarter second apart: 16384 of 65536
    // raw units.
    g.SpawnTimer = FrameTimer::FromSeconds(f, FP::FromRaw(16384));
    const EntityRef e = f.Create();
    const FPVector2 p(f.RNG.Next(FP(-10), FP(10)), f.RNG.Next(FP(-10), FP(10)));
    f.Add(e, Body{p, FPVector2(f.RNG.NextInclusive(FP(-2), FP(2)), f.RNG.Next(FP(-2), FP(2)))});
    f.Add(e, Health{3 + f.RNG.Next(0, 5), 0});
    f.ResolveList(g.Alive).Add(e);
    ++g.Spawned;
    f.RaiseEvent(EventSpawned{p, g.Spawned});
  }
};

class InputSystem : public SystemBase, public ISignalOnPlayerAdded {
 public:
  std::string_view Name() const override { return "InputSystem"; }
  void OnPlayerAdded(Frame& f, PlayerRef, bool firstTime) override {
    // A player who is added again is not counted twice.
    if (firstTime) ++f.Global<ToyGlobals>().PlayersJoined;
  }
  void Update(Frame& f) override {
    auto& g = f.Global<ToyGlobals>();
    for (int slot = 0; slot < f.PlayerCount && slot < 2; ++slot) {
      const auto& input = f.GetPlayerInput<ToyInput>(slot);
      g.LastAim[slot] = input.Aim;
      // Sums up the aims over time, with different weights for X and Y, so a differing input
      // leaves a trace in later state: aim (1, 0) adds 300 raw units, (0, 1) takes away 200.
      g.Energy += input.Aim.X * FP::FromRaw(300) - input.Aim.Y * FP::FromRaw(200);
      for (const auto& command : f.GetPlayerCommands(slot)) {
        if (const auto* strike = CommandAs<StrikeCommand>(command.get())) {
          auto alive = f.ResolveList(g.Alive);
          if (alive.Count() == 0) continue;
          // The remainder keeps the index within the list: Target 110 with 7 alive picks entry 5.
          // An empty list is skipped above, since a remainder by zero is undefined; such a strike
          // has no effect and raises no event.
          const EntityRef target = alive[strike->Target % alive.Count()];
          if (auto* h = f.TryGet<Health>(target)) {
            h->Value -= 2;
            h->LastHitTick = f.Number;
          }
          f.ResolveHashSet(g.StruckTicks).Add(f.Number);
          // DecaySystem answers this signal by counting the strike in the globals.
          f.Signal<ISignalStruck>([&](ISignalStruck& s) { s.OnStruck(f, target); });
          f.RaiseEvent(EventStrike{slot, f.Number});
          f.Haptic(1);
          // The scale shows who struck: 1 for slot 0, 2 for slot 1.
          f.SetTimeScale(FP(1 + slot));
        } else if (const auto* boost = CommandAs<BoostCommand>(command.get())) {
          for (auto [e, body] : f.Filter<Body>()) body.Velocity += boost->Impulse;
        }
      }
    }
  }
};

class MoveSystem : public SystemBase {
 public:
  std::string_view Name() const override { return "MoveSystem"; }
  void Update(Frame& f) override {
    const auto& g = f.Global<ToyGlobals>();
    for (auto [e, body] : f.Filter<Body>()) {
      // Even entity indices follow the aim of slot 0, odd ones that of slot 1.
      const FPVector2 aim = g.LastAim[e.Index % 2];
      const FPVector2 pull = (aim - body.Position).Normalized() * FP::FromRaw(9000);
      // The cap of 4 is applied after the pull, so it also limits whatever a boost has added to
      // the velocity before.
      body.Velocity = FPVector2::ClampMagnitude(body.Velocity + pull * f.DeltaTime, FP(4));
      body.Position += body.Velocity * f.DeltaTime;
      if (FPMath::Abs(body.Position.X) > FP(10)) body.Velocity.X = -body.Velocity.X;
      // Crossing a Y limit turns the velocity by a quarter, while crossing an X limit mirrors its
      // X part.
      if (FPMath::Abs(body.Position.Y) > FP(10)) body.Velocity = FPVector2::Rotate(body.Velocity, FP::PiOver2);
    }
  }
};

class DecaySystem : public SystemBase, public ISignalStruck {
 public:
  std::string_view Name() const override { return "DecaySystem"; }
  void OnStruck(Frame& f, EntityRef) override { ++f.Global<ToyGlobals>().Strikes; }
  void Update(Frame& f) override {
    auto& g = f.Global<ToyGlobals>();
    const bool wear = f.Number % 30 == 0;
    for (auto [e, body, health] : f.Filter<Body, Health>()) {
      // A body that spawns at tick 40 with Value 3 loses one at 60, 90 and 120 and dies at 120; a
      // strike takes 2 more and brings that forward.
      if (wear) --health.Value;
      if (health.Value > 0) continue;
      // The list entry goes together with the entity, or a later strike could pick a destroyed
      // target.
      f.ResolveList(g.Alive).Remove(e);
      f.RaiseEvent(EventDied{e});
      f.Destroy(e);  // destruction during the walk is part of the contract
    }
  }
};

class MilestoneSystem : public SystemBase {
 public:
  std::string_view Name() const override { return "MilestoneSystem"; }
  void Update(Frame& f) override {
    if (f.Number % 100 != 0) return;
    f.RaiseEvent(EventMilestone{f.Number});
    f.Log(LogLevel::Info, "milestone " + std::to_string(f.Number));
  }
};

inline std::shared_ptr<Schema> MakeSchema() {
  auto schema = std::make_shared<Schema>();
  schema->AddComponent<Body>("Body");
  // Only Value is read from the JSON; LastHitTick is not touched.
  schema->AddComponent<Health>("Health", {nullptr, nullptr, [](const core::Json& j, Health& h) { core::ReadField(j, "Value", h.Value); }});
  schema->SetGlobals<ToyGlobals>();
  schema->SetInput<ToyInput>();
  schema->AddCommand<StrikeCommand>("StrikeCommand");
  schema->AddCommand<BoostCommand>("BoostCommand");
  schema->AddEvent<EventSpawned>("EventSpawned");
  schema->AddEvent<EventStrike>("EventStrike");
  schema->AddEvent<EventDied>("EventDied");
  // The extra argument makes this event verified-only: the determinism tests expect its handler to
  // see verified frames and to run once per milestone.
  schema->AddEvent<EventMilestone>("EventMilestone", true);
  return schema;
}

// The order matters: aims are stored before MoveSystem reads them, and strike damage is dealt
// before DecaySystem looks for the dead.
inline std::shared_ptr<SystemList> MakeSystems() {
  auto systems = std::make_shared<SystemList>();
  systems->Add(std::make_unique<SpawnSystem>());
  systems->Add(std::make_unique<InputSystem>());
  systems->Add(std::make_unique<MoveSystem>());
  systems->Add(std::make_unique<DecaySystem>());
  systems->Add(std::make_unique<MilestoneSystem>());
  return systems;
}

inline Simulation MakeSimulation() { return Simulation(MakeSchema(), MakeSystems()); }

// The scripted players: input and commands are functions of (tick, slot),
// so every device and every run feeds the same game.
inline ToyInput ScriptedInput(std::int32_t tick, int slot) {
  ToyInput in;
  // X changes every 7 ticks within -2 to 2, Y every 11 ticks within -1 to 1. Tick 77 for slot 1
  // gives (11 + 1) % 5 - 2 = 0 and (7 + 1) % 3 - 1 = 1.
  in.Aim = FPVector2(FP(((tick / 7 + slot) % 5) - 2), FP(((tick / 11 + slot) % 3) - 1));
  return in;
}
// Slot 0 strikes on ticks 13, 110, 207 and so on, slot 1 on 20, 117, 214, so the two never share a
// tick.
inline bool ScriptedStrike(std::int32_t tick, int slot) { return tick % 97 == 13 + slot * 7; }
inline bool ScriptedBoost(std::int32_t tick, int slot) { return slot == 0 && tick % 501 == 200; }

// Feeds a session's local slots for the tick it samples next.
class Driver {
 public:
  Driver(Session& session, std::vector<int> slots) : session_(&session), slots_(std::move(slots)) {}
  void Feed() {
    const std::int32_t tick = session_->PredictedTick() + 1;
    // Without this check a stalled session would be sent the commands of the same tick again on
    // each Step.
    if (tick == fedTick_) return;  // stalled: the same tick is fed already
    fedTick_ = tick;
    for (int slot : slots_) {
      if (session_->HasConfirmed(tick, slot)) continue;  // resent after a rejoin
      session_->SetLocalInput(slot, ScriptedInput(tick, slot));
      // Players join at tick 1 only, so a session resumed from a later snapshot does not add them
      // again.
      if (tick == 1) session_->AddPlayer(slot, core::Json{{"name", "player" + std::to_string(slot)}});
      if (ScriptedStrike(tick, slot)) {
        StrikeCommand c;
        c.Target = tick;
        session_->SendCommand(slot, c);
      }
      if (ScriptedBoost(tick, slot)) {
        BoostCommand c;
        c.Impulse = FPVector2(FP::FromRaw(30000), FP::FromRaw(-20000));
        session_->SendCommand(slot, c);
      }
    }
  }
  void Step() {
    Feed();
    session_->StepTick();
  }

 private:
  Session* session_;
  std::vector<int> slots_;
  std::int32_t fedTick_ = -1;
};

}  // namespace bc::fw::toy
