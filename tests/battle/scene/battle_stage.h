#pragma once

// A local run of the battle's state without its rules, stepped by one engine
// on a manual clock: the test says what the turn looks like (the globals
// below are written into every tick's frame), places walls, raises events,
// and reads back the launch commands the run received.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "battle/scene/game_scene.h"
#include "platform/async/manual_clock.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/vector2.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_runner/session_runner.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_physics.h"
#include "sim/state/battle_rules.h"
#include "sim/state/battle_schema.h"
#include "sim/state/battle_systems.h"
#include "sim/state/commands.h"
#include "tests/sim/battle_fixture.h"

namespace bc::battle::testing {

using fw::FP;
using fw::FPVector2;

// The battle scene without its start sequence: the test plays the runner's part.
class StagedScene : public GameScene {
 public:
  void Start() override {}
};

// The screen pixel of a world point seen by an orthographic camera of the
// default size at the origin: 10 world units over the 1920 pixels of the
// default 1080 x 1920 screen, the origin at its centre.
inline engine::Vector2 ScreenPixel(float x, float y) { return {540 + 192 * x, 960 + 192 * y}; }
inline engine::Vector2 ScreenPixel(fw::FPVector2 world) {
  return ScreenPixel(static_cast<float>(static_cast<double>(world.X.Raw()) / 65536.0),
                     static_cast<float>(static_cast<double>(world.Y.Raw()) / 65536.0));
}

// What the test wants every tick's frame to show.
struct StageTurn {
  sim::EGameTurnSection TurnSection = sim::EGameTurnSection::ControlSection;
  std::int32_t PlayerTurn = 0;
  bool IsCanControl = true;
  bool IsTutorialControl = false;
  bool IsTestMode = false;
  sim::ETutorialStep TutorialStep = sim::ETutorialStep::Move;
};

// A launch command as the run executed it.
struct ReceivedLaunch {
  std::int32_t tick = 0;
  int senderSlot = 0;
  FPVector2 start;
  FPVector2 current;
  fw::PlayerRef player;
};

struct StageScript {
  StageTurn turn;
  // Centres of wall boxes (half extents 0.25 x 3) made on the first tick.
  std::vector<FPVector2> walls;
  // Run once on the next tick's frame (to raise events), then dropped.
  std::vector<std::function<void(sim::BattleFrame&)>> next;
  // Run on the first tick after the heroes and walls are made (more state).
  std::vector<std::function<void(sim::BattleFrame&)>> setUp;
  // Run on every tick before `next` (values the test holds in place).
  std::vector<std::function<void(sim::BattleFrame&)>> everyTick;
  std::vector<ReceivedLaunch> launches;
};

// Heroes of players 0 and 1 at (-1, 0) and (1, 0), their weapons reaching 1 to 4.
class StageSystem : public fw::SystemBase {
 public:
  explicit StageSystem(StageScript* script) : script_(script) {}
  std::string_view Name() const override { return "Stage"; }

  void OnInit(fw::Frame& frame) override {
    auto& f = sim::BattleFrame::Of(frame);
    auto& g = f.Globals();
    f.CreateSectionEntity();
    for (int i = 0; i < 2; ++i) {
      g.Players[i] = fw::PlayerRef::FromSlot(i);
      const sim::EntityRef hero = f.Create();
      f.Add(hero, fw::Transform2D::Create(FPVector2(FP(i == 0 ? -1 : 1), FP::_0)));
      g.Characters[i] = hero;
      g.PlayerWeaponStats[i].MinDistance = FP(1);
      g.PlayerWeaponStats[i].MaxDistance = FP(4);
    }
    for (FPVector2 at : script_->walls) {
      const sim::EntityRef wall = f.Create();
      f.Add(wall, fw::Transform2D::Create(at));
      f.Add(wall, fw::PhysicsCollider2D::CreateBox(FPVector2(sim::testing::Fp(0.25), FP(3)), FP::_0,
                                                   sim::BattleLayers().NameToLayer("Wall")));
    }
    for (auto& step : script_->setUp) step(f);
  }

  void Update(fw::Frame& frame) override {
    auto& f = sim::BattleFrame::Of(frame);
    auto& g = f.Globals();
    const StageTurn& t = script_->turn;
    g.TurnSection = t.TurnSection;
    g.PlayerTurn = t.PlayerTurn;
    g.IsCanControl = t.IsCanControl;
    g.IsTutorialControl = t.IsTutorialControl;
    g.IsTestMode = t.IsTestMode;
    g.TutorialStep = t.TutorialStep;
    for (int slot = 0; slot < 2; ++slot) {
      for (const auto& command : f.GetPlayerCommands(slot)) {
        if (const auto* launch = dynamic_cast<const sim::CommandMoveToTarget*>(command.get())) {
          script_->launches.push_back({f.Number, slot, launch->DragStartPoint, launch->DragCurrentPoint, launch->CommandPlayer});
        }
      }
    }
    for (auto& keep : script_->everyTick) keep(f);
    auto actions = std::move(script_->next);
    script_->next.clear();
    for (auto& action : actions) action(f);
  }

 private:
  StageScript* script_;
};

class BattleStage {
 public:
  std::shared_ptr<async::ManualClock> clock = std::make_shared<async::ManualClock>();
  engine::Engine engine{engine::Engine::Options{clock.get()}};
  engine::LogCapture console;
  StageScript script;
  // The run's schema: the battle state's own by default; a stage that adds
  // the families' entities takes the whole battle's.
  std::function<std::shared_ptr<fw::Schema>()> schema = [] { return sim::CreateBattleSchema(); };

  BattleStage() {
    async::TimerService::SetDefault(clock);
    engine::InstallSceneHooks(engine);
    sim::BattleRules::Install(rules_);
    engine::SceneManager::CreateScene("Battle");
  }
  ~BattleStage() { (void)fw::SessionRunner::ShutdownAll(); }

  // Starts the local run; false when it did not start at once.
  bool Start() {
    sim::BattleSystems systems;
    systems.PlayerCommand = std::make_unique<sim::NamedSystem>("PlayerCommandSystem");
    systems.Turn = std::make_unique<StageSystem>(&script);
    std::shared_ptr<const fw::Simulation> simulation =
        sim::CreateBattleSimulation(schema(), sim::CreateBattleSystemList(std::move(systems)));
    fw::StartArgs args;
    args.ClientId = "client";
    args.RuntimeConfig = core::Json{{"Seed", 7}};
    args.Mode = fw::GameMode::Local;
    args.Factory = [simulation] { return simulation; };
    auto start = fw::SessionRunner::StartAsync(std::move(args));
    return start.IsCompletedSuccessfully() && Game() != nullptr;
  }

  static fw::Game* Game() {
    fw::SessionRunner* runner = fw::SessionRunner::Default();
    return runner != nullptr ? runner->GetGame() : nullptr;
  }
  const sim::BattleFrame* Verified() const {
    const fw::Game* game = Game();
    return game != nullptr && game->VerifiedFrame() != nullptr ? &sim::BattleFrame::Of(*game->VerifiedFrame()) : nullptr;
  }

  // Frames of one tick each.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock->Advance(kFrame);
      engine.Step(kFrameSeconds);
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

  static constexpr double kFrameSeconds = 1.0 / 60;

 private:
  static constexpr auto kFrame = std::chrono::microseconds(16667);
  std::shared_ptr<sim::testing::TestRules> rules_ = std::make_shared<sim::testing::TestRules>();
};

}  // namespace bc::battle::testing
