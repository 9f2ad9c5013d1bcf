#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/simulation_helper.h"
#include "platform/async/manual_clock.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/ecs/system.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/System/routine_runner.h"
#include "sim/state/components.h"

namespace bc::match {
namespace {

constexpr std::int32_t kSpawnTick = 30;

struct NoGlobals {
  std::int32_t Unused = 0;
};
struct NoInput {
  std::int32_t Unused = 0;
  void Serialize(fw::Serializer& s) { s.Serialize(Unused); }
};

// At the spawn tick: a character of a player outside the run (never local),
// then one each for the second and the first player. The first local one
// in the walk is the second player's.
class SpawnCharacters : public fw::SystemBase {
 public:
  std::string_view Name() const override { return "SpawnCharacters"; }
  void Update(fw::Frame& f) override {
    if (f.Number != kSpawnTick) return;
    for (int slot : {2, 1, 0}) {
      const fw::EntityRef e = f.Create();
      sim::CharacterModel character;
      character.MEntityRef = e;
      character.MPlayerRef = fw::PlayerRef::FromSlot(slot);
      f.Add(e, character);
    }
  }
};

std::shared_ptr<const fw::Simulation> CharacterSimulation() {
  auto schema = std::make_shared<fw::Schema>();
  schema->AddComponent<sim::CharacterModel>("CharacterModel");
  schema->SetGlobals<NoGlobals>();
  schema->SetInput<NoInput>();
  auto systems = std::make_shared<fw::SystemList>();
  systems->Add(std::make_unique<SpawnCharacters>());
  return std::make_shared<const fw::Simulation>(schema, systems);
}

// An engine on a manual clock with the routine runner, and local runs of
// the character simulation.
class SimulationHelperTest : public ::testing::Test {
 protected:
  SimulationHelperTest() {
    async::TimerService::SetDefault(clock_);
    engine::InstallSceneHooks(engine_);
    engine::SceneManager::CreateScene("Battle");
    shell::RoutineRunner::Initialize();
    SimulationHelper::Initialize();
  }
  ~SimulationHelperTest() override { EXPECT_TRUE(fw::SessionRunner::ShutdownAll().IsCompletedSuccessfully()); }

  void StartRun() {
    fw::StartArgs args;
    args.ClientId = "player-1";
    args.RuntimeConfig = core::Json{{"Seed", 1}};
    args.Mode = fw::GameMode::Local;
    args.Factory = [sim = simulation_] { return sim; };
    auto start = fw::SessionRunner::StartAsync(std::move(args));
    ASSERT_TRUE(start.IsCompletedSuccessfully());
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60);
  }

  // The second player's character as the verified frame holds it.
  static LocalPlayerData Expected(const fw::Game& game) {
    auto& frame = const_cast<fw::Frame&>(*game.VerifiedFrame());
    for (auto [e, character] : frame.Filter<sim::CharacterModel>()) {
      if (character.MPlayerRef == fw::PlayerRef::FromSlot(1)) return {e, character.MPlayerRef};
    }
    return {};
  }

  std::shared_ptr<async::ManualClock> clock_ = std::make_shared<async::ManualClock>();
  engine::Engine engine_{engine::Engine::Options{clock_.get()}};
  engine::LogCapture console_;
  std::shared_ptr<const fw::Simulation> simulation_ = CharacterSimulation();
};

// The wait runs without a run, then without the character, and ends for
// every waiter with the one answer once it exists; then it is kept until
// Initialize forgets it for the next run.
TEST_F(SimulationHelperTest, WaitersShareOneAnswerKeptUntilInitialize) {
  auto early = SimulationHelper::GetLocalPlayerRefAsync();
  RunFrames(10);  // no runner yet
  EXPECT_FALSE(early.IsCompleted());

  StartRun();
  RunFrames(kSpawnTick / 2);  // a verified frame, no character yet
  EXPECT_FALSE(early.IsCompleted());
  auto late = SimulationHelper::GetLocalPlayerRefAsync();

  RunFrames(kSpawnTick);
  ASSERT_TRUE(early.IsCompletedSuccessfully());
  ASSERT_TRUE(late.IsCompletedSuccessfully());
  const LocalPlayerData expected = Expected(*fw::SessionRunner::Default()->GetGame());
  EXPECT_EQ(expected.playerRef, fw::PlayerRef::FromSlot(1));
  EXPECT_EQ(early.Result(), expected);
  EXPECT_EQ(late.Result(), expected);
  std::size_t found = 0;
  for (const auto& message : console_.Messages()) found += message == "local player num : 2";
  EXPECT_EQ(found, 1u);

  auto repeat = SimulationHelper::GetLocalPlayerRefAsync();
  ASSERT_TRUE(repeat.IsCompletedSuccessfully());  // at once, no frame needed
  EXPECT_EQ(repeat.Result(), expected);

  SimulationHelper::Initialize();
  ASSERT_TRUE(fw::SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  auto nextRun = SimulationHelper::GetLocalPlayerRefAsync();
  RunFrames(10);
  EXPECT_FALSE(nextRun.IsCompleted());
  StartRun();
  RunFrames(kSpawnTick + 5);
  ASSERT_TRUE(nextRun.IsCompletedSuccessfully());
  EXPECT_EQ(nextRun.Result().playerRef, fw::PlayerRef::FromSlot(1));
}

}  // namespace
}  // namespace bc::match
