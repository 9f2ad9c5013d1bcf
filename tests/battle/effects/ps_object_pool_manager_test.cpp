/*
 * Drives the pool manager through its public calls and checks what spawning, returning, delayed
 * and bulk returns, journaling and scene teardown leave behind. The tests add rows of key,
 * template and count with AddRow before calling Start, which hands back the manager built from
 * them. Instances then go out through the manager and are judged by their name, parent, transform
 * and inPool flag, together with the pool's free and active counts.
 */
#include "battle/effects/ps_object_pool_manager.h"

#include <gtest/gtest.h>

#include "platform/async/forget.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/ui/camera.h"
#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

using engine::Quaternion;
using engine::Vector3;

class PoolManagerTest : public PoolFixture {
 protected:
  // Fixes the position at (1, 2, 3), with no rotation and no billboard. The defaults leave the
  // instance under the pool's own object and keep the template's x and y scale.
  PSObject* Spawn(PSObjectPoolManager& manager, engine::GameObject* parent = nullptr, float scale = 0) {
    return manager.SpawnObject("Fx", {1, 2, 3}, kNoRotation, parent, scale, false);
  }
};

TEST_F(PoolManagerTest, ADryPoolMakesOneMoreNamedAfterTheCount) {
  // Three instances are made up front, numbered 1 to 3. The fourth spawn finds the stack empty and
  // makes number 4.
  AddRow("Fx", Template("Fx_Hit"), 3);
  auto& manager = Start();
  std::vector<std::string> names;
  for (int i = 0; i < 4; ++i) names.push_back(Spawn(manager)->gameObject().name());
  // Last made is first given out.
  EXPECT_EQ(names, (std::vector<std::string>{"Fx_Hit_3", "Fx_Hit_2", "Fx_Hit_1", "Fx_Hit_4"}));
  // Count includes instances that are out: none is free here and it still reads 4.
  EXPECT_EQ(manager.GetPool("Fx")->Count(), 4);
  EXPECT_EQ(Category().children().size(), 4u) << "without a parent they stay under the pool's own";
  EXPECT_EQ(manager.ActiveObjects("Fx").size(), 4u);
}

TEST_F(PoolManagerTest, ASecondReturnLeavesOneStackEntry) {
  AddRow("Fx", Template("Fx_Hit"), 1);
  auto& manager = Start();
  PSObject* first = Spawn(manager);
  // The same return by three routes: the instance's own, the manager's and the pool's. The first
  // one pushes the instance; a second entry on the stack would let two later spawns hand out the
  // same object.
  first->Return();
  manager.ReturnObject(*first, true);
  first->Pool->ReturnObject(*first);
  EXPECT_EQ(manager.GetPool("Fx")->FreeCount(), 1u);
  EXPECT_TRUE(manager.ActiveObjects("Fx").empty());
  EXPECT_EQ(Spawn(manager), first);
  // The one entry is used up by the spawn above, so this one has to make number 2. With a
  // duplicate entry it would have given the first instance again.
  EXPECT_EQ(Spawn(manager)->gameObject().name(), "Fx_Hit_2");
}

TEST_F(PoolManagerTest, ParentChoosesWhereTheInstanceHangs) {
  AddRow("Fx", Template("Fx_Hit"), 3);
  auto& manager = Start();
  engine::GameObject& view = scene.CreateGameObject("View");
  // Off the origin on purpose: had (1, 2, 3) been taken as a local position, the instance would
  // stand at (11, 2, 3) in the world.
  view.transform().localPosition = {10, 0, 0};

  // The manager's own object as parent stands for no parent at all, and the instance becomes a
  // root of the scene.
  PSObject* rooted = Spawn(manager, &manager.gameObject());
  EXPECT_EQ(rooted->gameObject().parent(), nullptr);
  EXPECT_EQ(rooted->gameObject().scene(), &scene);

  PSObject* pooled = Spawn(manager);
  EXPECT_EQ(pooled->gameObject().parent(), &Category());

  PSObject* viewed = Spawn(manager, &view);
  EXPECT_EQ(viewed->gameObject().parent(), &view);
  // The spawn position is a world position, kept through the reparenting.
  EXPECT_EQ(viewed->gameObject().position(), (Vector3{1, 2, 3}));
  EXPECT_TRUE(viewed->gameObject().activeSelf());
  EXPECT_FALSE(viewed->inPool);
}

TEST_F(PoolManagerTest, ScaleZeroKeepsTheTemplatesPlaneScale) {
  auto prefab = Template("Fx_Hit");
  prefab->transform().localScale = {2, 3, 4};
  AddRow("Fx", prefab, 2);
  auto& manager = Start();
  struct Case {
    float scale;
    Vector3 expected;
  };
  // Scale 0 takes x and y from the template, giving (2, 3, 1); 1.5 replaces both. In either case z
  // comes out as 1, so the template's 4 is not carried over.
  for (const Case& c : {Case{0, {2, 3, 1}}, Case{1.5f, {1.5f, 1.5f, 1}}}) {
    EXPECT_EQ(Spawn(manager, nullptr, c.scale)->gameObject().transform().localScale, c.expected) << c.scale;
  }
}

TEST_F(PoolManagerTest, UnknownKeysLogAndGiveNone) {
  AddRow("Fx", Template("Fx_Hit"), 1);
  AddRow("Missing", nullptr, 1);  // a row without a template builds no pool
  auto& manager = Start();
  engine::LogCapture log;
  // One key was never listed and the other has a row without a template. Both end the same way,
  // with a null result and a log line naming the key.
  for (const char* key : {"Nope", "Missing"}) {
    EXPECT_EQ(manager.SpawnObject(key, {}, kNoRotation, nullptr, 0, false), nullptr);
    EXPECT_TRUE(log.Contains(std::string("Pool : key [") + key + "] is null")) << key;
  }
  // An empty key stands for the pooled type's name.
  EXPECT_EQ(manager.SpawnObject<PSObjectPoolManager>("", {}, kNoRotation, nullptr, 0, false), nullptr);
  // The logged key is the bare type name, without its namespace.
  EXPECT_TRUE(log.Contains("Pool : key [PSObjectPoolManager] is null"));
}

TEST_F(PoolManagerTest, ARepeatedKeyKeepsItsFirstRow) {
  AddRow("Fx", Template("Fx_Hit"), 1);
  AddRow("Fx", Template("Fx_Other"), 1);
  // The capture has to exist before Start, because the duplicate is reported while the pools are
  // being built.
  engine::LogCapture log;
  auto& manager = Start();
  EXPECT_TRUE(log.Contains("Pool : key [Fx] is listed twice"));
  EXPECT_EQ(Spawn(manager)->gameObject().name(), "Fx_Hit_1");
}

TEST_F(PoolManagerTest, BillboardTakesTheCamerasTilt) {
  AddRow("Fx", Template("Fx_Hit"), 1);
  auto& manager = Start();
  // Made after Start, so the spawn has to find the camera by itself.
  engine::GameObject& camera = scene.CreateGameObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.transform().localRotation = Quaternion::Euler(30, 0, 0);
  PSObject* fx = manager.SpawnObject("Fx", {}, Quaternion::Euler(0, 0, 45), nullptr, 0, true);
  const Vector3 angles = fx->gameObject().rotation().eulerAngles();
  EXPECT_NEAR(angles.x, 30, 1e-3);
  EXPECT_NEAR(angles.y, 0, 1e-3);
  EXPECT_NEAR(angles.z, 45, 1e-3);

  // A camera that turned since, and an instance under a turned parent: the
  // world angles still come out as the new tilt and the instance's own z.
  camera.transform().localRotation = Quaternion::Euler(50, 0, 0);
  engine::GameObject& view = scene.CreateGameObject("View");
  view.transform().localRotation = Quaternion::Euler(0, 0, 20);
  PSObject* held = manager.SpawnObject("Fx", {}, Quaternion::Euler(0, 0, 45), &view, 0, true);
  const Vector3 heldAngles = held->gameObject().rotation().eulerAngles();
  EXPECT_NEAR(heldAngles.x, 50, 1e-3);
  EXPECT_NEAR(heldAngles.y, 0, 1e-3);
  // The 45 degrees passed in plus the parent's 20. The x angle above is the camera's present 50,
  // not the 30 of the first spawn.
  EXPECT_NEAR(heldAngles.z, 65, 1e-3);
}

TEST_F(PoolManagerTest, DelayedReturnsRunOnScaledTime) {
  AddRow("Fx", Template("Fx_Hit"), 2);
  auto& manager = Start();
  // At half speed a delay of 1 s of game time lasts 2 s of run time. After 1.9 s both instances
  // are still out; after 2.1 s, or 1.05 s of game time, both are back.
  engine.Time().SetTimeScale(0.5);
  PSObject* byTask = Spawn(manager);
  PSObject* byInvoke = Spawn(manager);
  async::Forget(manager.ReturnObjectAsync(*byTask, 1.0));
  byInvoke->ReturnDelay(1.0);
  RunSeconds(1.9);  // 0.95 s of game time
  EXPECT_FALSE(byTask->inPool);
  EXPECT_FALSE(byInvoke->inPool);
  RunSeconds(0.2);
  EXPECT_TRUE(byTask->inPool);
  EXPECT_TRUE(byInvoke->inPool);
  EXPECT_EQ(manager.GetPool("Fx")->FreeCount(), 2u);
  EXPECT_TRUE(manager.ActiveObjects("Fx").empty());
}

TEST_F(PoolManagerTest, ReturnPoolsCallsBackOutAndPutAwayInstances) {
  AddRow("Fx", Template("Fx_Hit"), 2);
  AddRow("Other", Template("Fx_Other"), 1);
  auto& manager = Start();
  PSObject* out = Spawn(manager);
  PSObject* putAway = Spawn(manager);
  PSObject* other = manager.SpawnObject("Other", {}, kNoRotation, nullptr, 0, false);
  // Revert marks the instance as free without pushing it on the stack, which is why the free count
  // stays 0 below. ReturnPools has to recover it all the same.
  putAway->Revert();
  putAway->Return();  // marked free: does nothing
  EXPECT_EQ(manager.GetPool("Fx")->FreeCount(), 0u);

  // With a key, one pool is called back: the instance that is out and the reverted one both land
  // on the stack, while the instance of the other pool stays out.
  manager.ReturnPools("Fx");
  EXPECT_EQ(manager.GetPool("Fx")->FreeCount(), 2u);
  EXPECT_TRUE(out->inPool);
  EXPECT_TRUE(manager.ActiveObjects("Fx").empty());
  EXPECT_FALSE(other->inPool);

  // Without a key the call reaches the other pool too. A returned instance ends inactive and back
  // under the pools' own object.
  manager.ReturnPools();
  EXPECT_TRUE(other->inPool);
  EXPECT_FALSE(other->gameObject().activeSelf());
  EXPECT_EQ(other->gameObject().parent(), &Category());
}

TEST_F(PoolManagerTest, TrafficIsJournaledWithKeyAndInstance) {
  AddRow("Fx", Template("Fx_Hit"), 1);
  auto& manager = Start();
  // Drops whatever was journaled up to here, so that the comparison sees one spawn and one return.
  engine::Journal::Current().Clear();
  Spawn(manager)->Return();
  EXPECT_EQ(engine::Journal::Current().LinesOf("pool"),
            (std::vector<std::string>{"0 pool Fx_Hit_1 spawn Fx",
                                      "0 pool Fx_Hit_1 return Fx"}));
}

TEST_F(PoolManagerTest, ASecondManagerRemovesItself) {
  AddRow("Fx", Template("Fx_Hit"), 1);
  auto& first = Start();
  Start();
  // The second manager is gone once a frame has run, so the roots are counted after it. The one
  // root left belongs to the first manager.
  RunSeconds(1.0 / 60);
  EXPECT_EQ(PSObjectPoolManager::instance(), &first);
  EXPECT_EQ(scene.rootCount(), 1u);
}

TEST_F(PoolManagerTest, TheSceneTakesThePoolsAlong) {
  AddRow("Fx", Template("Fx_Hit"), 1);
  auto& manager = Start();
  PSObject* fx = Spawn(manager);
  // Still pending when the scene is unloaded. Running 1 s afterwards takes the clock past the 0.5
  // s delay, at a time when the instance no longer exists.
  async::Forget(manager.ReturnObjectAsync(*fx, 0.5));
  engine::SceneManager::UnloadScene(scene);
  RunSeconds(1);
  EXPECT_EQ(PSObjectPoolManager::instance(), nullptr);
}

}  // namespace
}  // namespace bc::battle
