// Event fan-out to enemy views: 100 attack and casting events handed to
// the subscribers of 40 live enemy views (each view filters by its entity,
// so one of the 40 reacts) against a direct loop making the same 4,000
// handler calls on the views.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/views/enemy_view.h"
#include "bench/ratio_report.h"
#include "platform/async/manual_clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/stored_objects.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/ecs/type_id.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "platform/sim_runner/session_event_delivery.h"
#include "platform/sim_runner/session_runner.h"
#include "platform/sim_view/entity_view_updater.h"
#include "sim/enemies/enemy_model.h"

namespace {

using namespace bc;

// Each benchmark builds its own Battle and then times one pass over prepared events. Battle's
// constructor registers an enemy object, starts a local one-player session and steps the engine
// once, so that SpawnEnemies creates the entities and the updater makes their views. It then
// collects those views and aims the events at their entities. The subject hands each event to the
// subscriber list, while the reference calls the handlers on all views directly: 50 attacks and 50
// castings times 40 views give 4,000 calls per iteration.
constexpr int kViews = 40;
constexpr int kEvents = 100;

struct NoInput {
  std::int32_t Unused = 0;
  void Serialize(fw::Serializer& s) { s.Serialize(Unused); }
};

// Makes the enemies on the first tick.
class SpawnEnemies : public fw::SystemBase {
 public:
  std::string_view Name() const override { return "SpawnEnemies"; }
  void Update(fw::Frame& f) override {
    // Without this guard every later tick would add another 40 enemies and break the view count
    // the benchmarks check.
    if (f.Number != 1) return;
    for (int i = 0; i < kViews; ++i) {
      const fw::EntityRef e = f.Create();
      // Enemies stand one unit apart on the x axis, from x = 0 to x = 39.
      f.Add(e, fw::Transform2D::Create({fw::FP(i), fw::FP(0)}, fw::FP::_0));
      f.Add(e, sim::EnemyModel{});
    }
  }
};

// Opens the handlers the direct loop calls.
class OpenEnemyView : public battle::EnemyView {
 public:
  using EnemyView::EnemyAttack;
  using EnemyView::EnemyCasting;
};

struct Battle {
  // Members initialise in declaration order, and the order matters: the engine takes the clock's
  // address, and the updater is added to an object created in the scene.
  async::ManualClock clock;
  engine::Engine engine{engine::Engine::Options{&clock}};
  engine::Scene& scene = engine::SceneManager::CreateScene("Battle");
  fw::EntityViewUpdater& updater = scene.CreateGameObject("EntityViews").AddComponent<fw::EntityViewUpdater>();
  fw::SessionRunner* runner = nullptr;
  std::vector<OpenEnemyView*> views;
  std::vector<sim::EventEnemyAttack> attacks;
  std::vector<sim::EventEnemyCasting> castings;

  Battle() {
    engine::StoredObjects::Register("Bench/Enemy", [] {
      auto made = engine::GameObject::Create("Enemy");
      made->AddChild("Body").AddComponent<engine::Animator>();
      made->AddComponent<OpenEnemyView>();
      return made;
    });
    // The name returned for an entity with an EnemyModel has to match the name registered above,
    // because that is the object the view is made from.
    updater.SetResolver([](const fw::Frame& frame, fw::EntityRef entity) -> std::string {
      return frame.Has<sim::EnemyModel>(entity) ? "Bench/Enemy" : "";
    });
    auto schema = std::make_shared<fw::Schema>();
    schema->AddComponent<fw::Transform2D>("Transform2D");
    schema->AddComponent<sim::EnemyModel>("EnemyModel");
    schema->SetInput<NoInput>();
    auto systems = std::make_shared<fw::SystemList>();
    systems->Add(std::make_unique<SpawnEnemies>());
    auto simulation = std::make_shared<const fw::Simulation>(schema, systems);
    fw::StartArgs args;
    args.Mode = fw::GameMode::Local;
    args.PlayerCount = 1;
    // The lambda holds its own shared pointer, so the simulation outlives this constructor's
    // locals.
    args.Factory = [simulation] { return simulation; };
    auto start = fw::SessionRunner::StartAsync(std::move(args));
    runner = start.Result();
    // This step has to come before ViewedEntities is read, since the enemies appear on the first
    // tick. The views vector is filled once and not refreshed later.
    engine.Step(1.0 / 60);
    for (const fw::EntityRef entity : updater.ViewedEntities()) views.push_back(updater.GetView<OpenEnemyView>(entity));
    // Half attacks, half casting changes, spread over the enemies.
    for (int i = 0; i < kEvents / 2; ++i) {
      // 7 and 11 share no factor with 40, so the first 40 values of i reach each view once and the
      // last ten start a second round. For example i = 6 sends the attack to view 42 % 40 = 2, and
      // i = 5 sends the casting event to view 55 % 40 = 15 with false.
      attacks.push_back({views[(i * 7) % views.size()]->entityRef()});
      castings.push_back({views[(i * 11) % views.size()]->entityRef(), i % 2 == 0});
    }
  }
  // The destructor body runs before the members are destroyed, so the engine still exists while
  // the scene unloads.
  ~Battle() { engine::SceneManager::UnloadScene(scene); }

  const fw::Frame& Frame() const { return *runner->GetGame()->PredictedFrame(); }
  // Animator calls are journaled; keep the journal from growing all run.
  static void TrimJournal() {
    // Both benchmarks call this once per iteration inside the timed loop, so its cost falls on
    // both sides of the ratio.
    if (engine::Journal::Current().Lines().size() > 100000) engine::Journal::Current().Clear();
  }
};

void FanOut_Subject(benchmark::State& state) {
  Battle battle;
  // After SkipWithError the timed loop runs zero iterations, so no return is needed here.
  if (battle.views.size() != kViews) state.SkipWithError("the views did not show");
  const fw::Frame& frame = battle.Frame();
  for (auto _ : state) {
    for (std::size_t i = 0; i < battle.attacks.size(); ++i) {
      // The type given to TypeSeq has to be the type of the event behind the pointer. One index
      // serves both vectors because each holds kEvents / 2 entries.
      fw::detail::DeliverEventToSubscribers(frame, fw::TypeSeq<sim::EventEnemyAttack>(), &battle.attacks[i]);
      fw::detail::DeliverEventToSubscribers(frame, fw::TypeSeq<sim::EventEnemyCasting>(), &battle.castings[i]);
    }
    Battle::TrimJournal();
  }
}

void FanOut_Reference(benchmark::State& state) {
  Battle battle;
  if (battle.views.size() != kViews) state.SkipWithError("the views did not show");
  const fw::Frame& frame = battle.Frame();
  for (auto _ : state) {
    for (std::size_t i = 0; i < battle.attacks.size(); ++i) {
      // Attack i goes to all views before casting i, the same order as in the subject.
      for (OpenEnemyView* view : battle.views) view->EnemyAttack(frame, battle.attacks[i]);
      for (OpenEnemyView* view : battle.views) view->EnemyCasting(frame, battle.castings[i]);
    }
    Battle::TrimJournal();
  }
}

BENCHMARK(FanOut_Subject)->Name("EnemyEventFanOut/Subject");
BENCHMARK(FanOut_Reference)->Name("EnemyEventFanOut/Reference");

}  // namespace

int main(int argc, char** argv) { return bc::bench::RunWithRatios(argc, argv, {}, {{"EnemyEventFanOut", 3}}); }
