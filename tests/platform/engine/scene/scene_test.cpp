/*
 * Checks scenes and their object trees: search order, active flags, hooks, destruction,
 * reparenting, scene loads and start-up hooks. Most tests do without an engine and call
 * RunPendingStarts and ProcessPendingDestroys themselves, which separates what happens at once
 * from what waits for a frame. One test installs the hooks and lets Step do both. Probes and
 * callbacks write to a shared journal that is cleared before each test, so order can be compared
 * as a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {
namespace {

std::vector<std::string> g_journal;

// Records three of its hooks with its tag. The tag is public so that search results can be
// compared by name.
class Probe : public Component {
 public:
  explicit Probe(std::string tag = "") : tag_(std::move(tag)) {}
  void Awake() override { g_journal.push_back("awake " + tag_); }
  void Start() override { g_journal.push_back("start " + tag_); }
  void OnDestroy() override { g_journal.push_back("destroy " + tag_); }
  std::string tag_;
};

class Other : public Component {};

std::vector<std::string> Tags(const std::vector<Probe*>& probes) {
  std::vector<std::string> tags;
  for (const auto* p : probes) tags.push_back(p->tag_);
  return tags;
}

class SceneTest : public testing::Test {
 protected:
  void SetUp() override { g_journal.clear(); }
};

TEST_F(SceneTest, HierarchyOrderAndActiveFlags) {
  auto& scene = SceneManager::CreateScene("S");
  auto& a = scene.CreateGameObject("a");
  a.AddComponent<Probe>("a1");
  auto& b = a.AddChild("b");
  b.AddComponent<Probe>("b");
  a.AddComponent<Probe>("a2");  // an object's components come before its children
  auto& c = b.AddChild("c");
  c.AddComponent<Probe>("c");
  scene.CreateGameObject("d").AddComponent<Probe>("d");

  EXPECT_EQ(Tags(FindObjectsOfType<Probe>()), (std::vector<std::string>{"a1", "a2", "b", "c", "d"}));
  // Only b's own flag changes. Its child c keeps activeSelf but is inactive in the hierarchy, so
  // both leave the default search and return when inactive objects are asked for.
  b.SetActive(false);
  EXPECT_TRUE(c.activeSelf());
  EXPECT_FALSE(c.activeInHierarchy());
  EXPECT_EQ(Tags(FindObjectsOfType<Probe>()), (std::vector<std::string>{"a1", "a2", "d"}));
  EXPECT_EQ(Tags(FindObjectsOfType<Probe>(true)), (std::vector<std::string>{"a1", "a2", "b", "c", "d"}));
  // The search begins with the object itself, so b's own probe is in the result.
  EXPECT_EQ(Tags(b.GetComponentsInChildren<Probe>(true)), (std::vector<std::string>{"b", "c"}));
  EXPECT_TRUE(b.GetComponentsInChildren<Probe>().empty());
  EXPECT_EQ(FindObjectOfType<Other>(true), nullptr);
  EXPECT_EQ(c.scene(), &scene);
}

TEST_F(SceneTest, HooksRunWhenObjectsBecomeActiveInAScene) {
  auto tree = GameObject::Create("template");
  tree->AddComponent<Probe>("t");
  auto& hidden = tree->AddChild("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Probe>("h");
  EXPECT_TRUE(g_journal.empty());  // a free-standing template wakes nothing

  auto& scene = SceneManager::CreateScene("S");
  // Joining a scene wakes the active part of the tree. The inactive child sleeps on until it is
  // switched on below.
  scene.AddRootGameObject(tree);
  EXPECT_EQ(g_journal, (std::vector<std::string>{"awake t"}));
  SceneManager::RunPendingStarts();
  hidden.SetActive(true);
  SceneManager::RunPendingStarts();
  // The second run finds nothing pending, so "start h" appears once.
  SceneManager::RunPendingStarts();
  EXPECT_EQ(g_journal, (std::vector<std::string>{"awake t", "start t", "awake h", "start h"}));
}

TEST_F(SceneTest, DestroyIsDeferredAndTakesTheSubtree) {
  auto& scene = SceneManager::CreateScene("S");
  auto& a = scene.CreateGameObject("a");
  a.AddComponent<Probe>("a");
  auto& child = a.AddChild("child");
  auto& probe = child.AddComponent<Probe>("child");
  // Reads as null once its target is destroyed, so it can be asked after the destroys are
  // processed, when the plain reference must not be used.
  ObjectRef<Probe> ref(&probe);

  // Only marks the object. It stays among the scene's roots until ProcessPendingDestroys, which
  // takes the parent before the child.
  SceneManager::Destroy(a);
  EXPECT_FALSE(a.IsDestroyed());
  EXPECT_EQ(scene.rootCount(), 1u);
  SceneManager::ProcessPendingDestroys();
  EXPECT_EQ(scene.rootCount(), 0u);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(g_journal, (std::vector<std::string>{"awake a", "awake child", "destroy a", "destroy child"}));
}

TEST_F(SceneTest, DestroyingAComponentLeavesItsObject) {
  auto& scene = SceneManager::CreateScene("S");
  auto& a = scene.CreateGameObject("a");
  auto& probe = a.AddComponent<Probe>("p");
  a.AddComponent<Other>();
  // The component leaves its object at once, so GetComponent no longer finds it.
  SceneManager::DestroyImmediate(probe);
  EXPECT_TRUE(probe.IsDestroyed());  // still readable until the end of the frame
  EXPECT_EQ(a.GetComponent<Probe>(), nullptr);
  EXPECT_NE(a.GetComponent<Other>(), nullptr);
  // Ends the time in which the probe may be read, so the checks after it use the object alone.
  SceneManager::ProcessPendingDestroys();
  EXPECT_FALSE(a.IsDestroyed());
}

// A component's destroy token fires after its OnDestroy, whether the
// component goes alone or with its object; asked for too late, it has fired.
TEST_F(SceneTest, DestroyTokenFiresWhenTheComponentGoes) {
  auto& scene = SceneManager::CreateScene("S");
  auto& a = scene.CreateGameObject("a");
  auto& alone = a.AddComponent<Probe>("alone");
  auto& child = a.AddChild("child").AddComponent<Probe>("child");
  // Both tokens are taken while the components live. One is to go alone, the other together with
  // the parent of its object.
  const auto aloneToken = alone.GetCancellationTokenOnDestroy();
  const auto childToken = child.GetCancellationTokenOnDestroy();
  const auto registration = aloneToken.Register([] { g_journal.push_back("token alone"); });

  SceneManager::DestroyImmediate(alone);
  EXPECT_TRUE(aloneToken.IsCancellationRequested());
  EXPECT_FALSE(childToken.IsCancellationRequested());
  // Asking after the component has gone gives a token that is already cancelled, so late work
  // stops too.
  EXPECT_TRUE(alone.GetCancellationTokenOnDestroy().IsCancellationRequested());
  SceneManager::DestroyImmediate(a);
  EXPECT_TRUE(childToken.IsCancellationRequested());
  // The child's token has no callback and so leaves no line. "token alone" directly after "destroy
  // alone" shows that OnDestroy runs first.
  EXPECT_EQ(g_journal, (std::vector<std::string>{"awake alone", "awake child", "destroy alone", "token alone",
                                                 "destroy child"}));
}

TEST_F(SceneTest, SingleLoadKeepsOnlyObjectsMarkedToSurvive) {
  std::vector<std::string> loaded;
  SceneManager::SceneLoaded().Add([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
  SceneManager::RegisterSceneBuilder("A", [](Scene& s) {
    s.CreateGameObject("kept").AddComponent<Probe>("kept");
    s.CreateGameObject("gone").AddComponent<Probe>("gone");
  });
  SceneManager::RegisterSceneBuilder("B", [](Scene& s) { s.CreateGameObject("b").AddComponent<Probe>("b"); });

  Scene& a = SceneManager::LoadScene("A");
  // Roots are in creation order, so index 0 is "kept". It must be marked before the next load,
  // which removes the rest of the scene.
  SceneManager::DontDestroyOnLoad(*a.GetRootGameObjects()[0]);
  SceneManager::LoadScene("B");
  EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
  // The survivors are searched after the loaded scene, hence "b" before "kept".
  EXPECT_EQ(Tags(FindObjectsOfType<Probe>()), (std::vector<std::string>{"b", "kept"}));
  // An additive load leaves B in place, which makes two loaded scenes. The survivors' scene is not
  // counted.
  SceneManager::LoadScene("A", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::GetLoadedScenes().size(), 2u);
  // The direct load throws for an unknown name.
  EXPECT_THROW(SceneManager::LoadScene("Missing"), core::ArgumentException);
}

TEST_F(SceneTest, ReparentingMovesTheSubtreeAndRefusesCycles) {
  auto& scene = SceneManager::CreateScene("S");
  auto& a = scene.CreateGameObject("a");
  auto& b = a.AddChild("b");
  auto& c = scene.CreateGameObject("c");
  b.SetParent(&c);
  EXPECT_TRUE(a.children().empty());
  EXPECT_EQ(b.parent(), &c);
  // By now b is a child of c, so putting c under b would close a loop.
  EXPECT_THROW(c.SetParent(&b), core::ArgumentException);
  // A null parent makes b a root of its scene, next to a and c, which gives three.
  b.SetParent(nullptr);
  EXPECT_EQ(scene.rootCount(), 3u);
  auto loose = GameObject::Create("loose");
  // A free-standing object belongs to no scene, so it has no roots to move to.
  EXPECT_THROW(loose->SetParent(nullptr), core::InvalidOperationException);
  // Only a root can be marked to survive; "x" has a parent.
  EXPECT_THROW(SceneManager::DontDestroyOnLoad(a.AddChild("x")), core::InvalidOperationException);
}

TEST_F(SceneTest, EngineFrameRunsStartsAndDestroys) {
  Engine engine;
  InstallSceneHooks(engine);
  auto& scene = SceneManager::CreateScene("S");
  auto& a = scene.CreateGameObject("a");
  a.AddComponent<Probe>("a");
  SceneManager::Destroy(scene.CreateGameObject("b"));
  // One frame runs the pending start and then removes "b", leaving one root.
  engine.Step(1.0 / 60);
  EXPECT_EQ(g_journal, (std::vector<std::string>{"awake a", "start a"}));
  EXPECT_EQ(scene.rootCount(), 1u);
}

TEST_F(SceneTest, StartUpHooksRunOnceAroundTheFirstLoadedScene) {
  SceneManager::RegisterSceneBuilder("First", [](Scene& scene) {
    g_journal.push_back("build " + scene.name());
  });
  // Added in reverse on purpose: the stage decides when a hook runs, not the order of adding.
  SceneManager::AddStartUpHook(StartUpStage::AfterFirstScene, [] { g_journal.push_back("after"); });
  SceneManager::AddStartUpHook(StartUpStage::BeforeFirstScene, [] { g_journal.push_back("before"); });
  SceneManager::CreateScene("not loaded by name");
  EXPECT_TRUE(g_journal.empty()) << "an empty scene made in code is no scene load";
  SceneManager::LoadScene("First");
  // The second load builds the scene again but runs neither hook.
  SceneManager::LoadScene("First");
  // The stage has already passed, so the hook runs as soon as it is added and "late" ends the
  // journal.
  SceneManager::AddStartUpHook(StartUpStage::BeforeFirstScene, [] { g_journal.push_back("late"); });
  EXPECT_EQ(g_journal, (std::vector<std::string>{"before", "build First", "after", "build First", "late"}));
}

}  // namespace
}  // namespace bc::engine
