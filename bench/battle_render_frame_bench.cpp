// One engine frame of a busy battle on screen: the authored battle scene
// over a local run holding 2 heroes and 30 enemies, every entity shown by
// its view, the HUD, an open system popup and 50 pooled effects out, with
// the enemies moving every tick. Set against the same frame with the views
// switched off (the entity views, the interface and the pools inactive), so
// the ratio is what showing the battle costs on top of running it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/game_scene_builder.h"
#include "bench/ratio_report.h"
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "platform/async/manual_clock.h"
#include "platform/async/timer_service.h"
#include "platform/core/statics.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "platform/sim_runner/session_runner.h"
#include "platform/sim_view/entity_view_updater.h"
#include "shell/Manager/managers.h"
#include "shell/Manager/popup_manager.h"
#include "shell/shell_prefab_components.h"
#include "sim/assembly/battle_setup.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_physics.h"
#include "sim/state/battle_systems.h"
#include "sim/state/components.h"

namespace {

using namespace bc;
using fw::FP;
using fw::FPVector2;

constexpr int kEnemies = 30;
constexpr int kEffects = 50;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kFrameBudgetNs = 1e9 / 60;
constexpr const char* kEffectKeys[] = {"FX_SummonEffect", "fx_hit_plum", "fx_hit_ocean", "fx_hit_fire", "fx_hit_elec"};

FP Half() { return FP::FromRaw(FP::kOneRaw / 2); }

// The heroes and enemies on the first tick; every tick after it the enemies
// step around a small circle of positions so their views follow.
class BusyField : public fw::SystemBase {
 public:
  std::string_view Name() const override { return "BusyField"; }

  void OnInit(fw::Frame& frame) override {
    auto& f = sim::BattleFrame::Of(frame);
    auto& g = f.Globals();
    f.CreateSectionEntity();
    for (int slot = 0; slot < 2; ++slot) {
      g.Players[slot] = fw::PlayerRef::FromSlot(slot);
      const fw::EntityRef hero = f.Create();
      f.Add(hero, fw::Transform2D::Create(FPVector2(FP(slot == 0 ? -1 : 1), FP::_0)));
      sim::CharacterModel model;
      model.MEntityRef = hero;
      model.MPlayerRef = g.Players[slot];
      f.Add(hero, model);
      f.Add(hero, fw::PhysicsCollider2D::CreateCircle(Half(), sim::BattleLayers().NameToLayer("Character")));
      g.Characters[slot] = hero;
      auto& weapon = g.PlayerWeaponStats[slot];
      weapon.WeaponId = slot + 1;
      weapon.MaxHealth = FP(100);
      weapon.CurHealth = FP(100);
      weapon.MaxMana = FP(100);
      weapon.MinDistance = FP(1);
      weapon.MaxDistance = FP(4);
    }
    const auto row = data::TableLoader::GetTable<data::EnemyTable>(1);
    for (int i = 0; i < kEnemies && row != nullptr; ++i) {
      const fw::EntityRef e = f.Create();
      f.Add(e, fw::Transform2D::Create(Spot(i)));
      f.Add(e, fw::PhysicsCollider2D::CreateCircle(Half(), sim::BattleLayers().NameToLayer("Enemy")));
      f.Add<sim::EnemyModel>(e);
      sim::EnemyModelOps::SetDefaultState(f, e, *row, 0, 0);
    }
  }

  void Update(fw::Frame& frame) override {
    auto& f = sim::BattleFrame::Of(frame);
    auto& g = f.Globals();
    g.TurnSection = sim::EGameTurnSection::ControlSection;
    g.IsCanControl = true;
    const FPVector2 step[] = {{FP::_0, Half()}, {Half(), FP::_0}, {FP::_0, -Half()}, {-Half(), FP::_0}};
    int i = 0;
    for (auto [entity, model] : f.Filter<sim::EnemyModel>()) {
      (void)model;
      auto& transform = f.Get<fw::Transform2D>(entity);
      transform.Position = Spot(i) + step[(f.Number / 15 + i) % 4];
      ++i;
    }
  }

 private:
  static FPVector2 Spot(int i) { return FPVector2(FP(-9 + (i % 10) * 2), FP(3 + (i / 10) * 2)); }
};

// The battle scene without its start sequence: the bench starts the run.
class BenchScene : public battle::GameScene {
 public:
  void Start() override {}
};

// Every static back to its first state before a battle is built.
struct CleanStatics {
  CleanStatics() { core::ResetAllStatics(); }
};

struct BusyBattle : CleanStatics {
  std::shared_ptr<async::ManualClock> clock = std::make_shared<async::ManualClock>();
  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<engine::GameObject> sceneRoot;
  std::shared_ptr<engine::GameObject> managersRoot;
  async::Task<bool> popup;
  bool ready = false;
  // The run logs every verified second; kept out of the report.
  engine::LogCapture console;
  long frames = 0;

  BusyBattle() {
    engine = std::make_unique<engine::Engine>(engine::Engine::Options{clock.get()});
    async::TimerService::SetDefault(clock);
    engine::InstallSceneHooks(*engine);
    engine::SceneManager::CreateScene("Battle");
    const auto content = sim::BattleContent::Below(engine::Resources::Root());
    sim::BattleSetup::LoadTables(content.Tables);
    sim::BattleSetup::InstallRules();

    shell::RegisterShellPrefabComponents();
    battle::RegisterBattleSceneComponents();
    engine::PrefabComponents::Register("GameScene",
                                       [](engine::GameObject& o, const core::Json&) { o.AddComponent<BenchScene>(); });
    managersRoot = shell::LoadShellTemplate(shell::Managers::kTemplatePath);
    if (managersRoot == nullptr) return;
    engine::SceneManager::GetActiveScene()->AddRootGameObject(managersRoot);
    const auto node = engine::Resources::LoadJson(battle::kGameSceneTemplatePath);
    if (!node) return;
    sceneRoot = shell::InstantiateShellTemplate(*node);
    engine::SceneManager::GetActiveScene()->AddRootGameObject(sceneRoot);
    battle::GameScene* scene = battle::GameScene::Instance();
    if (scene == nullptr) return;
    scene->PlayerRef.SetValue(fw::PlayerRef::FromSlot(0));

    sim::BattleSystems systems;
    systems.PlayerCommand = std::make_unique<sim::NamedSystem>("PlayerCommandSystem");
    systems.Turn = std::make_unique<BusyField>();
    std::shared_ptr<const fw::Simulation> simulation =
        sim::CreateBattleSimulation(sim::BattleSetup::CreateSchema(), sim::CreateBattleSystemList(std::move(systems)));
    fw::StartArgs args;
    args.ClientId = "bench";
    args.RuntimeConfig = core::Json{{"Seed", 7}};
    args.Mode = fw::GameMode::Local;
    args.Factory = [simulation] { return simulation; };
    auto start = fw::SessionRunner::StartAsync(std::move(args));
    if (!start.IsCompletedSuccessfully()) return;
    auto* views = engine::FindObjectOfType<fw::EntityViewUpdater>(true);
    for (int tries = 0; tries < 120 && (views == nullptr || views->ViewedEntities().size() < 2 + kEnemies); ++tries) {
      Frame();
    }
    if (views == nullptr || views->ViewedEntities().size() < 2 + kEnemies) return;
    for (battle::BaseView* view : scene->Views()) view->Init();
    for (battle::BaseView* view : scene->Views()) view->EnRollEvent();

    battle::PSObjectPoolManager* pools = battle::PSObjectPoolManager::instance();
    if (pools == nullptr) return;
    for (int i = 0; i < kEffects; ++i) {
      const char* key = kEffectKeys[i % std::size(kEffectKeys)];
      if (pools->SpawnObject(key, {static_cast<float>(i % 10) - 5, static_cast<float>(i / 10), 0}, battle::kNoRotation,
                             nullptr, 0, true) == nullptr) {
        return;
      }
    }
    auto* managers = managersRoot->GetComponent<shell::Managers>();
    if (managers == nullptr || managers->popup == nullptr) return;
    popup = managers->popup->ShowSystemPopup("System", "Busy", "Message_Ok", "");
    for (int i = 0; i < 60; ++i) Frame();
    ready = !popup.IsCompleted() && managers->popup->openPopupList.size() == 1;
  }

  ~BusyBattle() {
    (void)fw::SessionRunner::ShutdownAll();
    sceneRoot.reset();
    managersRoot.reset();
    engine.reset();
  }

  void Frame() {
    clock->Advance(std::chrono::microseconds(16667));
    engine->Step(kFrameSeconds);
    // Views journal their animator calls; keep the journal and the log from growing all run.
    if (++frames % 600 == 0) {
      engine::Journal::Current().Clear();
      console.Clear();
    }
  }

  // Everything that shows the battle goes inactive: the entity views, the
  // interface, the pooled effects and the manager root with its popup; the
  // run, the camera, the input and the scene's controllers stay.
  void SwitchViewsOff() {
    for (const char* name : {"EntityViews", "UI", "PoolManager"}) {
      for (const auto& child : sceneRoot->children()) {
        if (child->name() == name) child->SetActive(false);
      }
    }
    managersRoot->SetActive(false);
  }
};

// One battle per benchmark, brought up and busy before timing; each
// iteration is one frame. The field repeats every second, so frames are
// alike however many the benchmark runs.
void RunFrames(benchmark::State& state, bool viewsOn) {
  BusyBattle battle;
  if (!battle.ready) {
    state.SkipWithError("the busy battle did not come up");
    return;
  }
  if (!viewsOn) battle.SwitchViewsOff();
  for (int i = 0; i < 60; ++i) battle.Frame();
  for (auto _ : state) battle.Frame();
}

void Shown_Subject(benchmark::State& state) { RunFrames(state, true); }
void SwitchedOff_Reference(benchmark::State& state) { RunFrames(state, false); }

BENCHMARK(Shown_Subject)->Name("BattleRenderFrame/Subject");
BENCHMARK(SwitchedOff_Reference)->Name("BattleRenderFrame/Reference");

}  // namespace

int main(int argc, char** argv) {
  return bc::bench::RunWithRatios(argc, argv, {{"BattleRenderFrame", kFrameBudgetNs}}, {{"BattleRenderFrame", 2}});
}
