// Overlap queries, contact pairing and one physics step over 100 colliders,
// each against a brute-force scan of the same colliders; prints the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "bench/ratio_report.h"
#include "platform/sim_framework/physics2d/broadphase2d.h"
#include "platform/sim_framework/physics2d/collider_proxy2d.h"
#include "platform/sim_framework/physics2d/physics_step2d.h"

namespace {

using namespace bc::fw;

// One scene of 100 colliders is queried, paired and stepped, each time by the library's routine
// and by an exhaustive counterpart. The overlap and pairing benchmarks only read, so they share
// the scene from TheScene(); the step benchmarks move bodies and build their own. For pairing and
// stepping the two sides run the same code and differ only in the function that finds candidate
// pairs.
constexpr int kColliders = 100;

// A deterministic scatter of circles and turned boxes over a 40 x 40 field.
struct Scene {
  // Deques, because emplace_back leaves references to existing elements valid. The entities hold
  // pointers into these three containers, and a growing vector would leave them dangling. For the
  // same reason a copied Scene would still point into the one it was copied from.
  std::deque<Transform2D> transforms;
  std::deque<PhysicsCollider2D> colliders;
  std::deque<PhysicsBody2D> bodies;
  std::vector<StepEntity2D> entities;
  std::vector<ColliderProxy2D> proxies;

  Scene() {
    uint32_t state = 12345;
    auto next = [&](int32_t range) {
      state = state * 1664525u + 1013904223u;
      // The shift leaves 24 bits, enough for the largest range used here, 40 * 65536 = 2621440.
      return static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(range));
    };
    for (int i = 0; i < kColliders; ++i) {
      Transform2D& t = transforms.emplace_back();
      // Each coordinate falls in [-20, 20): a draw of 0 gives -20, and a draw of 1310720 gives 0.
      t.Position = {FP::FromRaw(next(40 * 65536) - 20 * 65536), FP::FromRaw(next(40 * 65536) - 20 * 65536)};
      // Every fifth collider is a box, which makes 20 boxes and 80 circles.
      PhysicsCollider2D& c = colliders.emplace_back(
          i % 5 == 0 ? PhysicsCollider2D::CreateBox({FP::FromRaw(next(65536) + 32768), FP(2)},
                                                    FP::FromRaw(next(411775)), 1)
                     : PhysicsCollider2D::CreateCircle(FP::FromRaw(next(65536) + 16384), i % 3));
      c.Callbacks = PhysicsCallbacks2D::CollisionEnter | PhysicsCallbacks2D::TriggerEnter;
      PhysicsBody2D* body = nullptr;
      // Boxes get no body and keep the null pointer; circles get a dynamic body with a velocity in
      // [-2, 2) on each axis.
      if (i % 5 != 0) {
        body = &bodies.emplace_back(PhysicsBody2D::CreateDynamic(FP::_1, FP::_0_50));
        body->Velocity = {FP::FromRaw(next(4 * 65536) - 2 * 65536), FP::FromRaw(next(4 * 65536) - 2 * 65536)};
      }
      EntityRef e{i + 1, 1};
      entities.push_back({e, &t, &c, body});
      // The proxy is made from the starting position, and nothing here rebuilds it afterwards.
      proxies.push_back(MakeColliderProxy(e, t, c, body));
    }
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

const geometry2d::Circle kQueryCircle{{FP(3), FP(-2)}, FP(5)};
const geometry2d::Box kQueryBox = geometry2d::Box::Make({FP(-4), FP(1)}, {FP(2), FP(6)}, FP::FromRaw(51472));

void BM_OverlapCircle(benchmark::State& state) {
  Scene& s = TheScene();
  // With all mask bits set and all kinds accepted, the query filters nothing out, which matches
  // the reference's scan of every collider.
  for (auto _ : state) benchmark::DoNotOptimize(OverlapCircle(s.proxies, kQueryCircle, ~0u, QueryKinds2D::All));
}

// The reference: the exact test on every collider, then the same order of
// results (by distance, then entity index).
template <typename Shape, typename Test>
std::vector<Hit2D> BruteForceOverlap(const Scene& s, const Shape& shape, FPVector2 center, Test overlaps) {
  std::vector<Hit2D> hits;
  for (const ColliderProxy2D& p : s.proxies) {
    // The distance runs from the query's centre to the collider's centre, not to its edge.
    if (overlaps(p, shape)) hits.push_back({p.Entity, (p.Center() - center).Magnitude(), p.Center(), {}});
  }
  std::sort(hits.begin(), hits.end(), [](const Hit2D& a, const Hit2D& b) {
    // std::sort is not stable, so equal distances need the index as a tie-break to give one fixed
    // order.
    return a.Distance != b.Distance ? a.Distance < b.Distance : a.Entity.Index < b.Entity.Index;
  });
  return hits;
}

void BM_OverlapCircleBruteForce(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    benchmark::DoNotOptimize(BruteForceOverlap(s, kQueryCircle, kQueryCircle.Center, ProxyOverlapsCircle));
  }
}

void BM_OverlapBox(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) benchmark::DoNotOptimize(OverlapBox(s.proxies, kQueryBox, ~0u, QueryKinds2D::All));
}

void BM_OverlapBoxBruteForce(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) benchmark::DoNotOptimize(BruteForceOverlap(s, kQueryBox, kQueryBox.Center, ProxyOverlapsBox));
}

void BM_ContactPairs(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    int found = 0;
    // The finder yields pairs whose bounds come within the slop; the exact test then adds 1 for
    // each pair that really overlaps.
    for (auto [i, j] : FindBoundsPairs(s.proxies, kContactSlop)) found += ProxiesOverlap(s.proxies[i], s.proxies[j]);
    benchmark::DoNotOptimize(found);
  }
}

void BM_ContactPairsBruteForce(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    int found = 0;
    for (auto [i, j] : FindBoundsPairsBruteForce(s.proxies, kContactSlop)) {
      found += ProxiesOverlap(s.proxies[i], s.proxies[j]);
    }
    benchmark::DoNotOptimize(found);
  }
}

void RunSteps(benchmark::State& state, PairFinder2D findPairs) {
  Scene s;  // a fresh scene: the step moves it
  std::vector<Contact2D> contacts;
  std::vector<ContactEvent2D> events;
  const FP dt = FP::FromFraction(1, 60);
  for (auto _ : state) {
    events.clear();
    // Each step receives the contacts of the step before, so the iterations form one continuous
    // simulation: 600 of them cover ten simulated seconds.
    contacts = StepPhysics2D(s.entities, dt, contacts, events, findPairs);
    benchmark::DoNotOptimize(events);
  }
}

void BM_PhysicsStep(benchmark::State& state) { RunSteps(state, FindBoundsPairs); }
void BM_PhysicsStepBruteForce(benchmark::State& state) { RunSteps(state, FindBoundsPairsBruteForce); }

BENCHMARK(BM_OverlapCircle)->Name("OverlapCircle100/Subject");
BENCHMARK(BM_OverlapCircleBruteForce)->Name("OverlapCircle100/Reference");
BENCHMARK(BM_OverlapBox)->Name("OverlapBox100/Subject");
BENCHMARK(BM_OverlapBoxBruteForce)->Name("OverlapBox100/Reference");
BENCHMARK(BM_ContactPairs)->Name("ContactPairs100/Subject");
BENCHMARK(BM_ContactPairsBruteForce)->Name("ContactPairs100/Reference");
BENCHMARK(BM_PhysicsStep)->Name("PhysicsStep100/Subject");
BENCHMARK(BM_PhysicsStepBruteForce)->Name("PhysicsStep100/Reference");

}  // namespace

int main(int argc, char** argv) {
  // The budget is in nanoseconds and the reporter divides the measured time by it, so
  // PhysicsStep100 has to keep the default time unit. A step of 167000 ns would print as 0.0100 of
  // the frame.
  return bc::bench::RunWithRatios(argc, argv, {{"PhysicsStep100", 16.7e6}}, {});
}
