// The range view's per-frame work while the local player aims (the drag
// query, its wall ray, the normal-attack indicator's five updates) against
// the one bare wall ray cast that the drag query makes, on the same frame
// of the assembled sample battle.

#include <benchmark/benchmark.h>

#include <memory>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/scene/game_scene_builder.h"
#include "battle/views/range_view.h"
#include "bench/assembled_battle.h"
#include "bench/ratio_report.h"
#include "platform/async/manual_clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"

namespace {

using bc::fw::EntityRef;
using bc::fw::FP;
using bc::fw::FPVector2;
using bc::sim::BattleFrame;

// A sample battle is built once, stepped until a character with a range entity appears, and then
// held on that frame with a drag in progress. The constructor leaves early when something it needs
// is absent, so ready becomes true only after the whole setup has worked, and both benchmarks
// check it before timing. The subject updates the range view on the held frame, and the reference
// casts a single ray on it. Nothing steps the simulation after setup, so the iterations of both
// work from the same tick.
struct RangeWorld {
  bc::async::ManualClock clock;
  bc::engine::Engine engine{bc::engine::Engine::Options{&clock}};
  bc::engine::Scene& scene = bc::engine::SceneManager::CreateScene("Bench");
  bc::sim::ScriptedPlayers players{bc::bench::TheAssembledBattle().Schema(), 1};
  std::unique_ptr<bc::fw::Frame> frame = bc::bench::JoinedRun(players);
  bc::battle::RangeView* view = nullptr;
  EntityRef hero;
  bool ready = false;

  RangeWorld() {
    bc::engine::InstallSceneHooks(engine);
    // The scene component types are registered before the range object is loaded and its RangeView
    // is fetched.
    bc::battle::RegisterBattleSceneComponents();
    auto pools = bc::engine::GameObject::Create("PoolManager");
    pools->AddComponent<bc::battle::PSObjectPoolManager>().tablePath = "battle/PoolTable";
    scene.AddRootGameObject(pools);
    auto range = bc::engine::Resources::Load<bc::engine::GameObject>("battle/Views/CharacterRange");
    if (range == nullptr) return;
    scene.AddRootGameObject(range);
    view = range->GetComponent<bc::battle::RangeView>();

    auto& f = BattleFrame::Of(*frame);
    // The test comes before the step, so the loop stops at the first tick that has a range entity
    // and gives up after 600. The search is repeated below because the loop can end either way.
    for (int tick = 0; tick < 600 && FindRangeEntity(f).IsNone(); ++tick) {
      bc::bench::TheAssembledBattle().Simulation().Step(f, players.Next(f), true);
    }
    const EntityRef rangeEntity = FindRangeEntity(f);
    if (rangeEntity.IsNone()) return;
    view->OnInitialize();
    view->ActivateFor(f, rangeEntity);
    // The hero is known only after ActivateFor, which ties the view to the range entity.
    hero = view->characterEntityRef;
    auto* model = f.TryGet<bc::sim::CharacterModel>(hero);
    // The reference reads the hero's transform without a check of its own, so its presence is
    // settled here.
    if (model == nullptr || !f.Has<bc::fw::Transform2D>(hero)) return;
    // Player 1 aims three units to the right: the ray and every update run.
    f.Globals().TurnSection = bc::sim::EGameTurnSection::ControlSection;
    // The turn is given to the view's own player, so that the view treats the drag as the local
    // player's.
    f.Globals().PlayerTurn = view->playerRef.Slot();
    model->IsSkillState = false;
    model->DragStartPos = {};
    // The drag from start to current position is (-3, 0). The reference ray repeats it as
    // direction (-1, 0) and length 3, so the two have to change together.
    model->DragCurrentPos = FPVector2(FP(-3), FP::_0);
    ready = view->attackRangeController.Get() != nullptr;
  }
  ~RangeWorld() { bc::engine::SceneManager::UnloadScene(scene); }

  // Returns the first range entity whose MEntityRef has a CharacterModel, or a default reference
  // that the callers test with IsNone.
  static EntityRef FindRangeEntity(BattleFrame& f) {
    for (auto [e, range] : f.Filter<bc::sim::RangeComponent>()) {
      if (f.Has<bc::sim::CharacterModel>(range.MEntityRef)) return e;
    }
    return {};
  }

  static void TrimJournal() {
    // The subject calls this in its timed loop; below the threshold it costs one size check.
    if (bc::engine::Journal::Current().Lines().size() > 100000) bc::engine::Journal::Current().Clear();
  }
};

// Whichever benchmark runs first pays for the setup, outside its timed loop, and the other reuses
// the same world.
RangeWorld& TheWorld() {
  static RangeWorld world;
  return world;
}

void UpdateView_Subject(benchmark::State& state) {
  RangeWorld& world = TheWorld();
  if (!world.ready) {
    state.SkipWithError("the sample battle shows no hero with a range entity");
    return;
  }
  for (auto _ : state) {
    world.view->UpdateView(*world.frame);
    RangeWorld::TrimJournal();
  }
}

void UpdateView_Reference(benchmark::State& state) {
  RangeWorld& world = TheWorld();
  if (!world.ready) {
    state.SkipWithError("the sample battle shows no hero with a range entity");
    return;
  }
  const bc::fw::Frame& frame = *world.frame;
  // The origin and the wall mask are looked up before the loop, so the cast alone is timed.
  const FPVector2 origin = frame.Get<bc::fw::Transform2D>(world.hero).Position;
  const std::uint32_t walls = bc::fw::Physics2D::GetMask(frame, {"Wall"});
  for (auto _ : state) {
    auto hit = bc::fw::Physics2D::Raycast(frame, origin, FPVector2(FP(-1), FP::_0), FP(3), walls,
                                          bc::fw::QueryKinds2D::All);
    benchmark::DoNotOptimize(hit);
  }
}

BENCHMARK(UpdateView_Subject)->Name("RangeViewUpdate/Subject");
BENCHMARK(UpdateView_Reference)->Name("RangeViewUpdate/Reference");

}  // namespace

int main(int argc, char** argv) { return bc::bench::RunWithRatios(argc, argv, {}, {{"RangeViewUpdate", 3}}); }
