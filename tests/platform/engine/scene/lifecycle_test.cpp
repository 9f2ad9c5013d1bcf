/*
 * Checks when components receive their hooks, delayed calls and routine steps as objects and
 * components are switched on, off, moved and destroyed. Probes append a line to a shared journal
 * for each hook, frames are stepped by hand at 1/60 s, and Take() hands over the lines gathered
 * since the last look. An expectation therefore covers just the actions between two takes, and a
 * stray or missing hook shows up as a different list. Hooks caused by switching run at once, while
 * starts and updates wait for a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/routine_host.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {
namespace {

// Shared by the probes of a test, so the order across components is visible. It outlives a single
// test, which is why the fixture clears it.
std::vector<std::string> g_journal;

class Probe : public Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const std::string& what) { g_journal.push_back(what + " " + tag_); }
  std::string tag_;
};

class LifecycleTest : public testing::Test {
 protected:
  LifecycleTest() {
    g_journal.clear();
    // Ties scene work to the engine's frame, so that Step runs starts, updates and destroys. The
    // engine member is already built here, since members are initialised before the constructor's
    // body.
    InstallSceneHooks(engine);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
  }
  // Returns the lines and leaves the journal empty in one step.
  std::vector<std::string> Take() { return std::exchange(g_journal, {}); }

  Engine engine;
  Scene& scene = SceneManager::CreateScene("S");
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeOnceAtFirstActivationEnableAndDisableAtEveryChange) {
  auto& parent = scene.CreateGameObject("parent");
  auto& object = parent.AddChild("object");
  // Switched off before the probe is added; on an active object the probe would wake at once.
  object.SetActive(false);
  object.AddComponent<Probe>("a");
  EXPECT_EQ(Take(), Lines{}) << "an inactive object sleeps";

  object.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"awake a", "enable a"}));
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"start a", "update a", "late a"}));

  parent.SetActive(false);
  object.SetActive(false);  // no change in the hierarchy: no second disable
  Frames(1);
  // The parent is back, but the object's own flag is still off, so nothing is enabled until that
  // changes too.
  parent.SetActive(true);
  EXPECT_EQ(Take(), Lines{"disable a"});
  object.SetActive(true);
  EXPECT_EQ(Take(), Lines{"enable a"});

  auto& asleep = scene.CreateGameObject("asleep");
  asleep.SetActive(false);
  // Moving under an inactive parent counts as deactivation and moving out again as activation.
  // Awake is not repeated.
  object.SetParent(&asleep);
  object.SetParent(nullptr);
  EXPECT_EQ(Take(), (Lines{"disable a", "enable a"}));

  SceneManager::DestroyImmediate(object);
  EXPECT_EQ(Take(), (Lines{"disable a", "destroy a"}));
  Frames(1);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderForStartedLiveComponentsOnly) {
  auto& first = scene.CreateGameObject("first");
  auto& second = scene.CreateGameObject("second");
  first.AddComponent<Probe>("a");
  second.AddComponent<Probe>("b");
  first.AddComponent<Probe>("c");  // made after b, though earlier in the hierarchy
  auto& sleeper = scene.CreateGameObject("sleeper");
  sleeper.AddComponent<Probe>("z");
  // The probe has woken and been enabled but not started. Its start stays pending while the object
  // is inactive and comes in the first frame after it is switched on again.
  sleeper.SetActive(false);
  Take();

  Frames(1);
  // The frame goes phase by phase across objects: all starts, then all updates, then all late
  // updates, with b ahead of c in each.
  EXPECT_EQ(Take(), (Lines{"start a", "start b", "start c", "update a", "update b", "update c", "late a",
                           "late b", "late c"}));

  // A component made during an update is started the next frame, then updated.
  class Spawner : public Component {
   public:
    void Update() override {
      // The flag keeps the spawner to one new probe over the two frames.
      if (!spawned_) gameObject().AddComponent<Probe>("new");
      spawned_ = true;
    }
    bool spawned_ = false;
  };
  second.AddComponent<Spawner>();
  sleeper.SetActive(true);
  Take();
  Frames(2);
  const Lines journal = Take();
  // The spawner was made after z, so its update follows "update z" and the new probe's awake is
  // the sixth line. Later lines are left out of this comparison.
  EXPECT_EQ(Lines(journal.begin(), journal.begin() + 6),
            (Lines{"start z", "update a", "update b", "update c", "update z", "awake new"}));
  // Two frames give one update, the second frame's, as the probe was made during the first.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "update new"), 1);
}

TEST_F(LifecycleTest, DelayedCallsRunWhileInactiveAndDieWithTheirObject) {
  auto& object = scene.CreateGameObject("object");
  auto& probe = object.AddComponent<Probe>("a");
  auto& doomed = scene.CreateGameObject("doomed").AddComponent<Probe>("d");
  auto& cancelled = scene.CreateGameObject("cancelled").AddComponent<Probe>("c");
  int fired = 0;
  int fired_after_destroy = 0;
  probe.Invoke(0.85, [&] { ++fired; });
  doomed.Invoke(0.5, [&] { ++fired_after_destroy; });
  cancelled.Invoke(0.5, [&] { ++fired_after_destroy; });
  object.SetActive(false);
  // The object goes at the end of the next frame, well before its call is due after 0.5 s, or 30
  // frames.
  SceneManager::Destroy(doomed.gameObject());
  cancelled.CancelInvoke();
  EXPECT_FALSE(cancelled.IsInvoking());
  EXPECT_TRUE(probe.IsInvoking());

  // 50 frames make about 0.833 s, just short of the 0.85 s asked for.
  Frames(50);
  EXPECT_EQ(fired, 0);
  Frames(1);  // 51 frames of 1/60 s make 0.85 s
  EXPECT_EQ(fired, 1) << "the call runs though its object is inactive";
  EXPECT_FALSE(probe.IsInvoking());
  // Another second shows that the call does not repeat, and takes the clock far past the 0.5 s of
  // the other two.
  Frames(60);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(fired_after_destroy, 0);

  EXPECT_THROW(probe.Invoke(-1, [] {}), core::ArgumentException);
  EXPECT_THROW(probe.Invoke(1, nullptr), core::ArgumentNullException);
}

TEST_F(LifecycleTest, DeactivationStopsRoutinesAtOnce) {
  auto& object = scene.CreateGameObject("runner");
  auto& host = object.AddComponent<RoutineHost>();
  int steps = 0;
  // The first step runs inside StartRoutine, which accounts for the single step counted at the
  // end.
  const auto handle = host.StartRoutine([&steps] {
    ++steps;
    return true;
  });
  object.SetActive(false);
  object.SetActive(true);  // back before any routine step: still stopped
  EXPECT_FALSE(host.IsRunning(handle));
  Frames(3);
  EXPECT_EQ(steps, 1);
}

TEST_F(LifecycleTest, TheEnabledFlagSwitchesEnableDisableAndUpdatesAtOnce) {
  auto& object = scene.CreateGameObject("object");
  auto& probe = object.AddComponent<Probe>("a");
  Frames(1);
  Take();

  probe.set_enabled(false);
  EXPECT_EQ(Take(), Lines{"disable a"});
  EXPECT_FALSE(probe.isActiveAndEnabled());
  Frames(1);
  // Switching the object reaches enabled components alone, so this pair adds nothing to the
  // journal.
  object.SetActive(false);
  object.SetActive(true);
  probe.set_enabled(false);  // no change: no second disable
  EXPECT_EQ(Take(), Lines{}) << "a disabled component gets no updates and no hooks from its object";

  probe.set_enabled(true);
  EXPECT_EQ(Take(), Lines{"enable a"});
  EXPECT_TRUE(probe.isActiveAndEnabled());
  // The probe started in the first frame, so it gets updates but no second start.
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"update a", "late a"}));

  // Switched while its object is inactive: nothing now, the object decides.
  object.SetActive(false);
  probe.set_enabled(false);
  probe.set_enabled(true);
  EXPECT_EQ(Take(), Lines{"disable a"});
  object.SetActive(true);
  EXPECT_EQ(Take(), Lines{"enable a"});
}

TEST_F(LifecycleTest, AComponentDisabledBeforeActivationWakesButWaitsToEnableAndStart) {
  auto& object = scene.CreateGameObject("object");
  object.SetActive(false);
  auto& probe = object.AddComponent<Probe>("a");
  probe.set_enabled(false);
  // Awake follows the object and ignores the component's flag. Enable and start need both to be
  // on.
  object.SetActive(true);
  Frames(1);
  EXPECT_EQ(Take(), Lines{"awake a"});

  probe.set_enabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"enable a", "start a", "update a", "late a"}));

  probe.set_enabled(false);
  // Drops the "disable" line just caused, so that the next take shows the destruction alone.
  Take();
  SceneManager::DestroyImmediate(object);
  EXPECT_EQ(Take(), Lines{"destroy a"}) << "a component that is not live has nothing to disable";
}

}  // namespace
}  // namespace bc::engine
