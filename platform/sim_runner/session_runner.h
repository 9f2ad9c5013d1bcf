#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/json.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/session/session.h"
#include "platform/sim_runner/game.h"
#include "platform/sim_runner/network_communicator.h"

namespace bc::fw {

enum class GameMode : std::uint8_t { Multiplayer = 0, Local = 1 };

// How the runner turns engine frame time into session time.
enum class FrameDeltaMode : std::uint8_t { Default = 0, EngineDeltaTime = 1 };

// The session settings a run starts with; the default set is a process-wide
// value the game may change (the checksum interval among them).
struct RunnerSessionConfig {
  std::int32_t TickRate = 60;
  std::int32_t MaxPredictionTicks = 30;
  std::int32_t HistoryTicks = 3600;
  // Ticks between checksum exchanges; 0 exchanges none.
  std::int32_t ChecksumInterval = 60;
  static RunnerSessionConfig& Default();
};

// The game's simulation, made once per run.
using SimulationFactory = std::function<std::shared_ptr<const Simulation>()>;

struct StartArgs {
  std::string ClientId;
  core::Json RuntimeConfig;
  RunnerSessionConfig SessionConfig = RunnerSessionConfig::Default();
  GameMode Mode = GameMode::Multiplayer;
  // Rejoin from a stored verified frame: its bytes and number.
  std::int32_t InitialTick = 0;
  std::optional<std::vector<std::byte>> FrameData;
  std::int32_t PlayerCount = 2;
  std::chrono::milliseconds StartGameTimeout{15000};
  // Required for Multiplayer; owned by the caller, outlives the runner.
  NetworkCommunicator* Communicator = nullptr;
  // None: the default factory.
  SimulationFactory Factory;
  FrameDeltaMode DeltaMode = FrameDeltaMode::Default;
  // False for a run beside the device's own (a test's partner device), which
  // must not take the default's place.
  bool BecomesDefault = true;
};

// Drives one session from the engine's update phase: asks the host to start
// the run, starts it (from a snapshot when given), then steps it by the
// frame's delta time and reports to the live callbacks components.
class SessionRunner {
 public:
  // The runner of the current run, or none.
  static SessionRunner* Default();
  // Creates the runner, registers it as the default and waits until its
  // session is created; faults when the start is refused.
  static async::Task<SessionRunner*> StartAsync(StartArgs args);
  // Shuts down every runner (the communicators' shutdown hooks run).
  static async::Task<void> ShutdownAll();
  static void SetDefaultSimulationFactory(SimulationFactory factory);

  // Completes when the game has started (every peer asked, or the host's
  // start time-out passed); faults with a TimeoutException after `timeout`.
  async::Task<void> WaitForStartAsync(std::chrono::milliseconds timeout);

  // None until the run has started.
  Game* GetGame();
  bool IsRunning() const;
  const StartArgs& Args() const;

  struct Impl;
  explicit SessionRunner(std::unique_ptr<Impl> impl);
  ~SessionRunner();

 private:
  static void ShapeGame(Game& game, bool allSlotsLocal, int playerCount);
  static void MarkStarted(Game& game) { game.paused_ = false; }
  std::unique_ptr<Impl> impl_;
};

}  // namespace bc::fw
