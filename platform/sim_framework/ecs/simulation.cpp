/*
 * Creates frames and advances them one tick at a time, with no per-run state of its own. The
 * constructor fills a context of pointers to the schema, systems and assets, and CreateFrame
 * builds frames from it. NewRun prepares frame 0; Step then decodes the tick's input, initialises
 * the systems on the first tick, handles joins and runs the updates, in that order. Commands are
 * decoded into a StepInput that is local to Step and lent to the frame by address.
 */
#include "platform/sim_framework/ecs/simulation.h"

namespace bc::fw {

Simulation::Simulation(std::shared_ptr<const Schema> schema, std::shared_ptr<SystemList> systems, const AssetStore* assets,
                       FrameFactory factory)
    : schema_(std::move(schema)), systems_(std::move(systems)), factory_(std::move(factory)) {
  if (!schema_) throw core::ArgumentNullException("schema");
  // A null list becomes an empty one, so the loops in Step need no null check.
  if (!systems_) systems_ = std::make_shared<SystemList>();
  context_.Schema = schema_.get();
  context_.Systems = systems_.get();
  context_.Assets = assets;
}

std::unique_ptr<Frame> Simulation::CreateFrame() const {
  return factory_ ? factory_(context_) : std::make_unique<Frame>(context_);
}

std::unique_ptr<Frame> Simulation::NewRun(const RunSettings& settings, const core::Json& runtimeConfig) const {
  if (settings.TickRate <= 0) throw core::ArgumentOutOfRangeException("tick rate");
  if (settings.PlayerCount < 1 || settings.PlayerCount > kMaxPlayers) throw core::ArgumentOutOfRangeException("player count");
  auto f = CreateFrame();
  f->Number = 0;
  // The quotient is truncated: at 60 ticks per second it is raw 1092, so 60 ticks add up to 65520,
  // just under one second (65536).
  f->DeltaTime = FP(1) / FP(settings.TickRate);
  f->RNG = RngSession::FromSeed(settings.Seed);
  f->PlayerCount = settings.PlayerCount;
  f->SetRuntimeConfig(runtimeConfig);
  return f;
}

void Simulation::Step(Frame& f, const TickInput& input, bool verified) const {
  StepInput step;
  step.Verified = verified;
  f.Number += 1;
  f.BeginStep(&step);
  for (int slot = 0; slot < kMaxPlayers; ++slot) {
    const auto& p = input.Players[static_cast<std::size_t>(slot)];
    step.InputConfirmed[static_cast<std::size_t>(slot)] = p.Confirmed;
    try {
      f.SetInputBytes(slot, p.Input);
    } catch (const core::Exception& e) {
      f.SetInputBytes(slot, {});
      f.Log(LogLevel::Error, std::string("input of slot ") + std::to_string(slot) + " dropped: " + e.what());
    }
    for (const auto& bytes : p.Commands) {
      // The try is inside the loop, so a malformed command is dropped alone and the slot's later
      // commands are still read in order.
      try {
        ByteReader reader(bytes);
        step.Commands[static_cast<std::size_t>(slot)].push_back(schema_->ReadCommand(reader));
      } catch (const core::Exception& e) {
        f.Log(LogLevel::Error, std::string("command of slot ") + std::to_string(slot) + " dropped: " + e.what());
      }
    }
  }
  // Number was already raised above, so the first step of a NewRun frame arrives here with 1.
  if (f.Number == 1) {
    for (const auto& system : systems_->All()) system->OnInit(f);
  }
  for (int slot = 0; slot < f.PlayerCount; ++slot) {
    for (const auto& command : step.Commands[static_cast<std::size_t>(slot)]) {
      const auto* join = CommandAs<PlayerJoinCommand>(command.get());
      if (join == nullptr) continue;
      core::Json player;
      try {
        player = core::ParseJson(join->RuntimePlayerJson);
      } catch (const core::Exception& e) {
        f.Log(LogLevel::Error, std::string("runtime player of slot ") + std::to_string(slot) + " rejected: " + e.what());
        continue;
      }
      // Must be read before SetRuntimePlayer stores the new data; a repeated join replaces that
      // data and signals false.
      const bool firstTime = f.RuntimePlayer(slot) == nullptr;
      f.SetRuntimePlayer(slot, player);
      const PlayerRef ref = PlayerRef::FromSlot(slot);
      f.Signal<ISignalOnPlayerAdded>([&](ISignalOnPlayerAdded& s) { s.OnPlayerAdded(f, ref, firstTime); });
    }
  }
  for (const auto& system : systems_->All()) system->Update(f);
  f.EndStep();
}

}  // namespace bc::fw
