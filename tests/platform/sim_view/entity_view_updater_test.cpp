/*
 * Checks that an updater component gives each simulated entity the view object its template calls
 * for, moves it along, and reuses it after the entity ends. A scripted system creates, slides and
 * ends the entities, and a resolver turns each marker's kind into a template path. The registered
 * templates build objects with a recording component, so the log shows the order of the updater's
 * calls and the build counts tell a reused object from a new one. Each test first starts a run
 * with its script, then steps the engine and compares the log, the objects and their places.
 */
#include "platform/sim_view/entity_view_updater.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/async/manual_clock.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/stored_objects.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "platform/sim_runner/session_runner.h"

namespace bc::fw {
namespace {

using Strings = std::vector<std::string>;

// Which view an entity has (0: none) and the tick it ends on.
struct Marker {
  std::int32_t Kind;
  std::int32_t EndTick;
};
// The script is driven by tick numbers alone, so the input type carries only a placeholder field.
struct NoInput {
  std::int32_t Unused = 0;
  void Serialize(Serializer& s) { s.Serialize(Unused); }
};

// One row of a script: the tick to create the entity on, its kind, its place and the tick it ends
// on. {1, 1, 1, 2, 3} makes a kind 1 at (1, 2) on tick 1 and ends it on tick 3.
struct Spawn {
  std::int32_t tick;
  std::int32_t kind;
  std::int32_t x;
  std::int32_t y;
  std::int32_t endTick;
};

// Ends markers on their tick, slides the rest one unit along x, then makes
// the tick's spawns; the spikes stand a quarter turn.
class ScriptSystem : public SystemBase {
 public:
  explicit ScriptSystem(std::vector<Spawn> script) : script_(std::move(script)) {}
  std::string_view Name() const override { return "ScriptSystem"; }
  void Update(Frame& f) override {
    for (auto [e, marker, transform] : f.Filter<Marker, Transform2D>()) {
      if (marker.EndTick == f.Number) {
        f.Destroy(e);
        // An ended entity must not be moved as well, so the rest of the pass is skipped for it.
        continue;
      }
      transform.Position.X += FP(1);
    }
    // Spawning comes after the slide, so a new entity stands on its scripted place for its first
    // tick. One made at x = 1 on tick 1 is at 2 after tick 2.
    for (const Spawn& spawn : script_) {
      if (spawn.tick != f.Number) continue;
      const EntityRef e = f.Create();
      f.Add(e, Transform2D::Create({FP(spawn.x), FP(spawn.y)}, spawn.kind == 2 ? FP::Pi / FP(2) : FP::_0));
      f.Add(e, Marker{spawn.kind, spawn.endTick});
    }
  }

 private:
  std::vector<Spawn> script_;
};

// Writes every call the updater makes on it, tagged with its object's name.
class RecordingView : public EntityViewComponent {
 public:
  explicit RecordingView(Strings& log) : log_(&log) {}
  void OnInitialize() override { Note("init"); }
  void OnActivate(const Frame& frame) override { Note(fmt::format("activate {} tick {}", entityRef().ToString(), frame.Number)); }
  void OnUpdateView() override { Note("update"); }
  // The entity is still set at this point and is cleared afterwards, so the entry can name the
  // entity being left.
  void OnDeactivate() override { Note("deactivate " + entityRef().ToString()); }

 private:
  void Note(const std::string& what) { log_->push_back(gameObject().name() + " " + what); }
  Strings* log_;
};

// An engine on a manual clock with a scene that holds the updater. The references point to objects
// the scene owns. The constructor registers the templates and the resolver, so a test only has to
// call Run with its script and step frames.
struct EntityViewUpdaterTest : ::testing::Test {
  std::shared_ptr<async::ManualClock> clock = std::make_shared<async::ManualClock>();
  engine::Engine engine{engine::Engine::Options{clock.get()}};
  engine::LogCapture console;
  engine::Scene& scene = engine::SceneManager::CreateScene("Battle");
  engine::GameObject& holder = scene.CreateGameObject("EntityViews");
  EntityViewUpdater& updater = holder.AddComponent<EntityViewUpdater>();
  Strings log;
  std::map<std::string, int> builds;
  SessionRunner* runner = nullptr;

  EntityViewUpdaterTest() {
    for (const char* name : {"Blob", "Spike"}) {
      engine::StoredObjects::Register(std::string("Views/") + name, [this, name] {
        // The running count becomes part of the name: Blob2 in a log means that a second object
        // was built, while a reused one keeps the name Blob1.
        auto made = engine::GameObject::Create(fmt::format("{}{}", name, ++builds[name]));
        made->transform().localPosition.z = -2;
        made->AddComponent<RecordingView>(log);
        return made;
      });
    }
    updater.SetResolver([](const Frame& frame, EntityRef entity) -> std::string {
      const Marker* marker = frame.TryGet<Marker>(entity);
      if (marker == nullptr) return "";
      switch (marker->Kind) {
        case 1: return "Views/Blob";
        case 2: return "Views/Spike";
        // No template is registered under this path, which is how a test gets a failing lookup.
        case 3: return "Views/Missing";
        default: return "";
      }
    });
  }

  // Builds the simulation from the script and starts it as a local run with one slot. It may be
  // called again after a shutdown, and the helpers then read the new run.
  void Run(std::vector<Spawn> script) {
    auto schema = std::make_shared<Schema>();
    schema->AddComponent<Transform2D>("Transform2D");
    schema->AddComponent<Marker>("Marker");
    schema->SetInput<NoInput>();
    auto systems = std::make_shared<SystemList>();
    systems->Add(std::make_unique<ScriptSystem>(std::move(script)));
    auto simulation = std::make_shared<const Simulation>(schema, systems);
    StartArgs args;
    args.Mode = GameMode::Local;
    args.PlayerCount = 1;
    args.Factory = [simulation] { return simulation; };
    auto start = SessionRunner::StartAsync(std::move(args));
    ASSERT_TRUE(start.IsCompletedSuccessfully());
    runner = start.Result();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
  }
  const Frame& Predicted() { return *runner->GetGame()->PredictedFrame(); }
  // The live entity of a marker kind, by its place among them.
  EntityRef EntityOf(std::int32_t kind, int nth = 0) {
    const Frame& frame = Predicted();
    for (std::int32_t index = 0; index < 64; ++index) {
      const EntityRef entity = frame.EntityAt(index);
      const Marker* marker = entity.IsNone() ? nullptr : frame.TryGet<Marker>(entity);
      // The counter goes down only on a marker of the right kind, as the tests before it stop the
      // evaluation. With nth = 1 the first match lowers it to 0 and the second is returned. With
      // too few matches the result is none.
      if (marker != nullptr && marker->Kind == kind && nth-- == 0) return entity;
    }
    return EntityRef::None();
  }
  // Hands over the entries and leaves the log empty, so each comparison covers only what came
  // since the last one.
  Strings TakeLog() { return std::exchange(log, {}); }
};

TEST_F(EntityViewUpdaterTest, ViewsFollowTheirEntitiesAndFreedObjectsServeTheNextOfTheirTemplate) {
  // A blob that lives from tick 1 to 3, a lasting spike, an entity of kind 0 without a view, and
  // two blobs on tick 4, when the first one's object is free again.
  Run({{1, 1, 1, 2, 3}, {1, 2, -1, 0, 100}, {1, 0, 4, 4, 100}, {4, 1, 5, 5, 100}, {4, 1, 6, 6, 100}});
  Frames(1);
  const EntityRef blob = EntityOf(1);
  const EntityRef spike = EntityOf(2);
  const std::string b = blob.ToString();
  const std::string s = spike.ToString();
  // New views are all set up and activated before any is updated, and they get their first update
  // in the same frame.
  EXPECT_EQ((Strings{"Blob1 init", "Blob1 activate " + b + " tick 1", "Spike1 init", "Spike1 activate " + s + " tick 1",
                     "Blob1 update", "Spike1 update"}),
            TakeLog());
  EXPECT_EQ((std::vector<EntityRef>{blob, spike}), updater.ViewedEntities());
  EXPECT_EQ(updater.GetView(EntityOf(0)), nullptr);  // no template for it
  engine::GameObject* blobView = updater.GetView(blob);
  ASSERT_NE(blobView, nullptr);
  EXPECT_EQ(blobView->parent(), &holder);
  EXPECT_TRUE(blobView->activeInHierarchy());
  EXPECT_EQ(updater.GetView<RecordingView>(blob)->entityRef(), blob);

  Frames(1);
  TakeLog();
  EXPECT_FLOAT_EQ(blobView->position().x, 2);  // moved one unit since
  EXPECT_FLOAT_EQ(blobView->position().y, 2);
  EXPECT_FLOAT_EQ(blobView->position().z, -2);  // the template's depth
  EXPECT_NEAR(updater.GetView(spike)->rotation().eulerAngles().z, 90, 1e-3);

  Frames(1);  // the blob ends
  // No update comes for the blob in the frame that ends it.
  EXPECT_EQ((Strings{"Blob1 deactivate " + b, "Spike1 update"}), TakeLog());
  EXPECT_EQ(updater.GetView(blob), nullptr);
  EXPECT_FALSE(blobView->activeSelf());
  EXPECT_TRUE(blobView->GetComponent<RecordingView>()->entityRef().IsNone());

  Frames(1);  // two blobs: the freed object and one new
  const EntityRef first = EntityOf(1);
  const EntityRef second = EntityOf(1, 1);
  EXPECT_EQ(updater.GetView(first), blobView);
  EXPECT_TRUE(blobView->activeSelf());
  // Spawned at x = 5 this very tick and not yet slid. The object has also left the place it held
  // for the first blob.
  EXPECT_FLOAT_EQ(blobView->position().x, 5);
  EXPECT_EQ(updater.GetView(second)->name(), "Blob2");
  // Three blobs were shown with two objects built, so the freed one was taken before a new one was
  // made.
  EXPECT_EQ((std::map<std::string, int>{{"Blob", 2}, {"Spike", 1}}), builds);
  const Strings activations = TakeLog();
  // The reused object is activated without a second init, while the new one gets both. The entries
  // after these three are left out of the comparison.
  EXPECT_EQ((Strings{"Blob1 activate " + first.ToString() + " tick 4", "Blob2 init", "Blob2 activate " + second.ToString() + " tick 4"}),
            Strings(activations.begin(), activations.begin() + 3));
}

TEST_F(EntityViewUpdaterTest, AMissingTemplateIsReportedOnceAndTheOthersStillShow) {
  // The entity without a template is created first, so its failure comes before the blob that must
  // still be shown.
  Run({{1, 3, 0, 0, 100}, {1, 1, 0, 0, 100}});
  Frames(3);
  EXPECT_EQ((std::vector<EntityRef>{EntityOf(1)}), updater.ViewedEntities());
  // Three frames passed with the entity alive, yet the message is there once, so the failed lookup
  // is not reported again each frame.
  EXPECT_EQ((Strings{"no entity view template at Views/Missing"}), console.Messages());
}

TEST_F(EntityViewUpdaterTest, ViewsLetGoOfAShutRunAndANewStartEndsThem) {
  Run({{1, 1, 0, 0, 100}});
  Frames(2);
  engine::GameObject* view = updater.GetView(EntityOf(1));
  ASSERT_NE(view, nullptr);
  // Still usable after the shutdown and the new start, because the view object is set inactive and
  // not destroyed.
  const RecordingView& recording = *view->GetComponent<RecordingView>();
  EXPECT_EQ(recording.PredictedFrame(), &Predicted());
  ASSERT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  EXPECT_EQ(recording.game(), nullptr);  // its run's game is gone
  EXPECT_EQ(recording.PredictedFrame(), nullptr);
  // The empty script makes no entities, so any view still listed would belong to the ended run.
  Run({});
  EXPECT_TRUE(updater.ViewedEntities().empty());
  EXPECT_FALSE(view->activeSelf());
}

}  // namespace
}  // namespace bc::fw
