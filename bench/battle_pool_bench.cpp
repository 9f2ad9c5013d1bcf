// Effect pools against making and destroying: a spawn and return of a
// five-component template through the pool manager against copying the
// template and destroying the copy; and a spawn and return while 1,000
// other instances are out against the same with 10 out.

#include <benchmark/benchmark.h>

#include <memory>

#include "battle/effects/ps_object_category.h"
#include "battle/effects/ps_object_pool_manager.h"
#include "bench/ratio_report.h"
#include "platform/async/manual_clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/render/text_mesh.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/rect_transform.h"

namespace {

using namespace bc::engine;
using bc::battle::kNoRotation;
using bc::battle::ObjectInfo;
using bc::battle::PSObject;
using bc::battle::PSObjectCategory;
using bc::battle::PSObjectPoolManager;

std::shared_ptr<GameObject> FiveComponentTemplate() {
  auto prefab = GameObject::Create("Fx");
  prefab->AddComponent<PSObject>();
  prefab->AddComponent<SpriteRenderer>();
  prefab->AddComponent<TextMesh>();
  prefab->AddComponent<LineRenderer>();
  prefab->AddComponent<RectTransform>();
  return prefab;
}

struct World {
  bc::async::ManualClock clock;
  Engine engine{Engine::Options{&clock}};
  Scene& scene = SceneManager::CreateScene("Bench");
  std::shared_ptr<GameObject> prefab = FiveComponentTemplate();
  PSObjectPoolManager* manager = nullptr;
  Camera* camera = nullptr;

  explicit World(int count) {
    camera = &scene.CreateGameObject("Main Camera").AddComponent<Camera>();
    auto root = GameObject::Create("PoolManager");
    root->AddChild("Effects").AddComponent<PSObjectCategory>().PoolTable = {ObjectInfo{"Fx", prefab, count, {}}};
    manager = &root->AddComponent<PSObjectPoolManager>();
    scene.AddRootGameObject(root);
  }
  // Takes the manager along, so the next world's manager is the live one.
  ~World() { SceneManager::UnloadScene(scene); }

  PSObject* Spawn() { return manager->SpawnObject("Fx", {1, 2, 0}, kNoRotation, nullptr, 0, true); }

  // Pool traffic is journaled; keep the journal from growing all run.
  static void TrimJournal() {
    if (Journal::Current().Lines().size() > 100000) Journal::Current().Clear();
  }
};

void SpawnReturn_Subject(benchmark::State& state) {
  World world(1);
  for (auto _ : state) {
    PSObject* fx = world.Spawn();
    world.manager->ReturnObject(*fx, true);
    World::TrimJournal();
  }
}

void SpawnReturn_Reference(benchmark::State& state) {
  World world(0);
  GameObject& parent = world.manager->gameObject();
  for (auto _ : state) {
    // The same placement the pool gives a billboard spawn.
    GameObject& copy = Instantiate(*world.prefab, &parent);
    copy.set_position({1, 2, 0});
    const Vector3 own = copy.rotation().eulerAngles();
    copy.set_rotation(Quaternion::Euler(world.camera->gameObject().rotation().eulerAngles().x, own.y, own.z));
    copy.transform().localScale.z = 1;
    SceneManager::DestroyImmediate(copy);
  }
}

// One spawn and return while `out` other instances stay listed as out.
void SpawnReturnAmong(benchmark::State& state, int out) {
  World world(out + 1);
  for (int i = 0; i < out; ++i) world.Spawn();
  for (auto _ : state) {
    PSObject* fx = world.Spawn();
    world.manager->ReturnObject(*fx, true);
    World::TrimJournal();
  }
}

void ReturnAmong_Subject(benchmark::State& state) { SpawnReturnAmong(state, 1000); }
void ReturnAmong_Reference(benchmark::State& state) { SpawnReturnAmong(state, 10); }

BENCHMARK(SpawnReturn_Subject)->Name("SpawnReturn/Subject");
BENCHMARK(SpawnReturn_Reference)->Name("SpawnReturn/Reference");
BENCHMARK(ReturnAmong_Subject)->Name("ReturnAmong/Subject");
BENCHMARK(ReturnAmong_Reference)->Name("ReturnAmong/Reference");

}  // namespace

int main(int argc, char** argv) {
  return bc::bench::RunWithRatios(argc, argv, {}, {{"SpawnReturn", 0.2}, {"ReturnAmong", 3}});
}
