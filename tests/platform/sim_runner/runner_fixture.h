#pragma once

// Runners of the toy game stepped by one engine on a manual clock, heard by
// one recording callbacks component.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/async/manual_clock.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/sim_runner/in_process_runner_communicator.h"
#include "platform/sim_runner/session_callbacks.h"
#include "platform/sim_runner/session_runner.h"
#include "tests/platform/sim_framework/toy_game.h"

namespace bc::fw {

// Logs what the runners report, tagged with the game's local slot; the view
// update only once per game, as it comes every stepped frame.
class Recorder : public SessionCallbacks {
 public:
  std::vector<std::string> log;
  std::map<const Game*, std::map<std::int32_t, std::uint64_t>> checksums;
  int polls = 0;

  void OnGameStarted(Game& game, bool isResync) override {
    Note(game, isResync ? "started resync" : "started");
    // A new run's game may sit where an ended run's was.
    viewed_.erase(&game);
    auto* sums = &checksums[&game];
    sums->clear();
    game.GetSession().OnVerifiedTick.Add([sums](const Frame& f) { (*sums)[f.Number] = f.Checksum(); });
  }
  void OnGameInitialised(Game& game) override { Note(game, "initialised"); }
  void OnGameResynced(Game& game) override { Note(game, "resynced"); }
  void OnLocalPlayerConfirmed(Game& game, PlayerRef player) override { Note(game, "player " + std::to_string(player.Number)); }
  void OnUpdateView(Game& game) override {
    if (viewed_.insert(&game).second) Note(game, "view");
  }
  void OnPollInput(Game& game, int slot) override {
    ++polls;
    Session& session = game.GetSession();
    session.SetLocalInput(slot, toy::ScriptedInput(session.PredictedTick() + 1, slot));
  }

 private:
  void Note(const Game& game, const std::string& what) { log.push_back(std::to_string(game.LocalSlot()) + " " + what); }
  std::set<const Game*> viewed_;
};

// A run of the toy game seeded 7, over the communicator.
inline StartArgs ToyRunArgs(std::shared_ptr<const Simulation> simulation, NetworkCommunicator* communicator,
                            GameMode mode = GameMode::Multiplayer) {
  StartArgs args;
  args.ClientId = "client";
  args.RuntimeConfig = core::Json{{"Seed", 7}};
  args.Mode = mode;
  args.Communicator = communicator;
  args.Factory = [sim = std::move(simulation)] { return sim; };
  return args;
}

// The runner of a start that succeeded at once; none (and a failure) else.
inline SessionRunner* Started(async::Task<SessionRunner*> task) {
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
}

struct RunnerFixture : ::testing::Test {
  std::shared_ptr<async::ManualClock> clock = std::make_shared<async::ManualClock>();
  engine::Engine engine{engine::Engine::Options{clock.get()}};
  std::shared_ptr<const Simulation> simulation = std::make_shared<const Simulation>(toy::MakeSchema(), toy::MakeSystems());
  InProcessNetwork network;
  std::shared_ptr<InProcessStartGate> gate = std::make_shared<InProcessStartGate>();
  Recorder recorder;
  engine::LogCapture console;

  RunnerFixture() { async::TimerService::SetDefault(clock); }

  StartArgs Args(NetworkCommunicator* communicator, GameMode mode = GameMode::Multiplayer) const {
    return ToyRunArgs(simulation, communicator, mode);
  }

  // Frames of one tick each at the default 60 ticks a second.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
  }

  // Every tick both games verified has the same checksum; returns how many.
  int AgreedTicks(const Game* a, const Game* b) {
    int common = 0;
    for (const auto& [tick, sum] : recorder.checksums[a]) {
      const auto& other = recorder.checksums[b];
      const auto it = other.find(tick);
      if (it == other.end()) continue;
      EXPECT_EQ(sum, it->second) << "tick " << tick;
      ++common;
    }
    return common;
  }
};

template <typename E, typename T>
void ExpectFault(const async::Task<T>& task) {
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(task.Error()), E);
}

}  // namespace bc::fw
