// One frame of 1,000 scale tweens and 50 two-step move sequences through the
// engine's tween runner, against a plain loop that eases and lerps the same
// values into the same objects with the same curves.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ratio_report.h"
#include "platform/async/manual_clock.h"
#include "platform/core/enum_names.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/tween/tween_runner.h"
#include "platform/engine/tween/tweens.h"

namespace {

using namespace bc::engine;
using namespace bc::engine::tween;

constexpr int kTweens = 1000;
constexpr int kSequences = 50;
constexpr double kFrame = 1.0 / 60;
// Long enough that no tween ends however many frames the benchmark runs.
constexpr double kDuration = 1e7;

// Picks a curve by position among the enum's members and wraps around, so any non-negative i is
// valid. Both benchmarks pass the same i for the same object, which gives them the same mix of
// curves.
Ease EaseNumber(int i) {
  constexpr auto members = bc::core::MembersOf<Ease>();
  return members[static_cast<std::size_t>(i) % members.size()].value;
}

// The member order matters: the engine takes the clock's address, and the scene is created once
// the engine exists. The object pointers are not owned here.
struct World {
  bc::async::ManualClock clock;
  Engine engine{Engine::Options{&clock}};
  Scene& scene = SceneManager::CreateScene("Bench");
  std::vector<GameObject*> scaled;
  std::vector<GameObject*> moved;  // two sequence steps each

  World() {
    for (int i = 0; i < kTweens; ++i) scaled.push_back(&scene.CreateGameObject("s"));
    for (int i = 0; i < kSequences; ++i) moved.push_back(&scene.CreateGameObject("m"));
  }
};

float Lerp(float from, float to, double t) { return static_cast<float>(from + (to - from) * t); }
Vector3 Lerp(const Vector3& from, const Vector3& to, double t) {
  return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

void Frame_Subject(benchmark::State& state) {
  World world;
  for (int i = 0; i < kTweens; ++i) ScaleTo(*world.scaled[i], Vector3{2, 2, 1}, kDuration)->SetEase(EaseNumber(i));
  for (int i = 0; i < kSequences; ++i) {
    auto first = LocalMoveTo(*world.moved[i], Vector3{5, 0, 0}, kDuration);
    first->SetEase(EaseNumber(i));
    auto second = LocalMoveTo(*world.moved[i], Vector3{0, 5, 0}, kDuration);
    second->SetEase(EaseNumber(i + 1));
    // The second move is appended behind the first, so its turn comes only after 1e7 seconds. The
    // measured frames move each object by its first step alone, which is why the reference keeps
    // one item per sequence.
    NewSequence()->Insert(0, first).Append(second);
  }
  const auto runner = TweenRunner::Current();
  runner->Update(kFrame, kFrame);  // the start values are read once, before timing
  for (auto _ : state) {
    runner->Update(kFrame, kFrame);
    benchmark::DoNotOptimize(world.scaled.back()->transform().localScale);
  }
  // Counts 1,050 items per frame, a sequence as one; the reference uses the same count.
  state.SetItemsProcessed(state.iterations() * (kTweens + kSequences));
}

void Frame_Reference(benchmark::State& state) {
  World world;
  struct Item {
    GameObject* object;
    Vector3 from;
    Vector3 to;
    Ease ease;
  };
  std::vector<Item> scales;
  std::vector<Item> moves;
  // The start values are written out here, where the runner reads them from the objects: scale 1
  // and position 0, as on a new object.
  for (int i = 0; i < kTweens; ++i) scales.push_back({world.scaled[i], Vector3{1, 1, 1}, Vector3{2, 2, 1}, EaseNumber(i)});
  for (int i = 0; i < kSequences; ++i) moves.push_back({world.moved[i], Vector3{}, Vector3{5, 0, 0}, EaseNumber(i)});
  // Stands for the subject's untimed first update, so the first timed frame is at 2/60 seconds on
  // both sides.
  double elapsed = kFrame;
  for (auto _ : state) {
    elapsed += kFrame;
    // Stays tiny: the first timed frame gives about 3.3e-9, and reaching 1 would take 6e8 frames,
    // so no clamp is needed.
    const double t = elapsed / kDuration;
    // The curve is evaluated per item although t is shared, because neighbouring items have
    // different curves.
    for (const Item& item : scales) item.object->transform().localScale = Lerp(item.from, item.to, Evaluate(item.ease, t));
    for (const Item& item : moves) item.object->transform().localPosition = Lerp(item.from, item.to, Evaluate(item.ease, t));
    benchmark::DoNotOptimize(world.scaled.back()->transform().localScale);
  }
  state.SetItemsProcessed(state.iterations() * (kTweens + kSequences));
}

}  // namespace

BENCHMARK(Frame_Subject)->Name("TweenFrame/Subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame_Reference)->Name("TweenFrame/Reference")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return bc::bench::RunWithRatios(argc, argv, {}, {{"TweenFrame", 2.0}}); }
