/*
 * Checks the list helpers on plain vectors and on live scene objects. The shuffle tests pin the
 * static Well512 state first, because Shuffle draws from it and any earlier draw would change the
 * outcome. The clearing test passes one log to its components and follows it across deferred
 * destruction, which happens when the test calls ProcessPendingDestroys.
 */
#include "shell/Frameworks/enumerable_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/Frameworks/well512.h"

namespace bc::shell {
namespace {

using engine::SceneManager;
using namespace EnumerableExtensions;

TEST(EnumerableExtensions, ShuffleGivesPermutations) {
  // A shuffle may by chance return its input, which would break the inequality check in the loop
  // below. The fixed state makes the five rounds repeatable.
  Well512::SetStateForTest({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 0);
  std::vector<int> none;
  Shuffle(none);
  EXPECT_TRUE(none.empty());
  std::vector<int> one{42};
  Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{42});

  std::vector<int> sorted(20);
  std::iota(sorted.begin(), sorted.end(), 0);
  std::vector<int> previous = sorted;
  for (int round = 0; round < 5; ++round) {
    std::vector<int> values = previous;
    Shuffle(values);
    EXPECT_TRUE(std::is_permutation(values.begin(), values.end(), sorted.begin()));
    EXPECT_NE(values, previous);
    previous = values;
  }
}

TEST(EnumerableExtensions, EverySwapDrawsAmongAllPositions) {
  // Each step swaps with a position drawn over the whole list, not only the
  // part not yet shuffled: replay the same draws from the same state.
  const Well512::State state{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 12, 13, 14, 15, 16};
  Well512::SetStateForTest(state, 0);
  std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
  // Eight elements take seven draws, for i from 7 down to 1, each over positions 0 to 7. Stopping
  // at 1 also keeps the unsigned index from wrapping.
  for (std::size_t i = expected.size() - 1; i >= 1; --i) {
    std::swap(expected[i], expected[Well512::Next(static_cast<std::int32_t>(expected.size()))]);
  }
  // The replay has advanced the shared state, so it is rewound before Shuffle makes its own draws.
  Well512::SetStateForTest(state, 0);
  std::vector<int> values{0, 1, 2, 3, 4, 5, 6, 7};
  Shuffle(values);
  EXPECT_EQ(values, expected);
}

TEST(EnumerableExtensions, EmptinessAndForEach) {
  const std::vector<int>* missing = nullptr;
  const std::string* no_text = nullptr;
  EXPECT_TRUE(IsNullOrEmpty(missing));
  EXPECT_TRUE(IsNullOrEmpty(no_text));
  EXPECT_TRUE(IsNullOrEmpty(""));
  EXPECT_TRUE(IsNullOrEmpty(std::string()));
  EXPECT_FALSE(IsNullOrEmpty("a"));
  EXPECT_FALSE(IsNullOrEmpty(std::vector<int>{0}));

  std::vector<int> seen;
  ForEach(std::vector<int>{3, 1, 2}, [&seen](int v) { seen.push_back(v); });
  // A null list runs the action zero times, so seen keeps the three values from the call above, in
  // list order.
  ForEach(missing, [&seen](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
}

// Keeps only a reference to the log, so the test's vector has to outlive the component.
class Releasing : public engine::Component, public IDisposable {
 public:
  explicit Releasing(std::vector<std::string>& log) : log_(log) {}
  void Dispose() override { log_.push_back("dispose " + gameObject().name()); }
  void OnDestroy() override { log_.push_back("destroy " + gameObject().name()); }

 private:
  std::vector<std::string>& log_;
};

TEST(EnumerableExtensions, ClearAllReleasesThenDestroysWhatStillExists) {
  std::vector<std::string> log;
  auto& scene = SceneManager::CreateScene("S");
  auto& a = scene.CreateGameObject("a").AddComponent<Releasing>(log);
  auto& b = scene.CreateGameObject("b").AddComponent<Releasing>(log);
  // b is gone before the clear, yet its reference still goes into the list. Emptying the log drops
  // the line its own destruction wrote.
  SceneManager::DestroyImmediate(b.gameObject());
  log.clear();
  std::vector<engine::ObjectRef<Releasing>> components{engine::ObjectRef<Releasing>(&a),
                                                       engine::ObjectRef<Releasing>(&b)};
  // The reference to b no longer leads to a live object, so it is skipped and no line for b
  // appears.
  ClearAll(components);
  EXPECT_TRUE(components.empty());
  EXPECT_EQ(log, std::vector<std::string>{"dispose a"});  // destroyed at the end of the frame
  SceneManager::ProcessPendingDestroys();
  EXPECT_EQ(log, (std::vector<std::string>{"dispose a", "destroy a"}));

  engine::GameObject& c = scene.CreateGameObject("c");
  std::vector<engine::GameObject*> objects{&c};
  ClearAll(objects);
  SceneManager::ProcessPendingDestroys();
  EXPECT_TRUE(objects.empty());
  // Zero roots covers a as well as c: clearing a list of components removes the whole object that
  // carried each live one.
  EXPECT_EQ(scene.rootCount(), 0u);
}

}  // namespace
}  // namespace bc::shell
