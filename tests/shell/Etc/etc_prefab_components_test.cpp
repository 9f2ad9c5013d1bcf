/*
 * Builds objects from JSON templates and checks that the registered shell components receive the
 * fields written there. RegisterEtcPrefabComponents fills a registry keyed by type name, and
 * InstantiatePrefab looks component entries up in it, so registration has to come first. A later
 * registration under a name replaces the earlier one. References written as paths are resolved
 * against the object passed in, which lets a copied tree point at its own children.
 */
#include "shell/Etc/etc_prefab_components.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/tween/object_target.h"
#include "shell/Etc/dont_destroy_object.h"
#include "shell/Etc/memo.h"
#include "shell/Etc/tween_camera_ortho_size.h"
#include "shell/Etc/tween_punch_position.h"
#include "shell/Etc/tween_scaler.h"
#include "shell/Etc/tween_target_mover.h"
#include "tests/platform/engine/tween/tween_fixture.h"

namespace bc::shell {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::tween::FindByPath;

class EtcPrefabComponentsTest : public engine::tween::TweenFixture {
 protected:
  // Runs anew for each test of the fixture, so registering the same names repeatedly has to be
  // harmless.
  EtcPrefabComponentsTest() { RegisterEtcPrefabComponents(); }
  static std::shared_ptr<GameObject> Build(const char* json) { return engine::InstantiatePrefab(core::ParseJson(json)); }
};

TEST_F(EtcPrefabComponentsTest, TemplatesCarryTheConfiguredFieldsAndCopiesPointIntoThemselves) {
  auto popup = Build(R"({"name": "popup", "components": [
      {"type": "TweenScaler", "ease": "OutBack", "from": [0.2, 0.2], "to": [1, 1, 1], "duration": 0.4,
       "target": "panel", "Index": 3},
      {"type": "TweenTargetMover", "to": "panel/pin", "z": -2},
      {"type": "TweenPunchPosition", "strength": 2, "direction": [1, 0], "vibrato": 4},
      {"type": "TweenCameraOrthoSize", "size": 6},
      {"type": "EmptyAction"}, {"type": "Memo", "notes": "opens from the centre"}],
    "children": [{"name": "panel", "children": [{"name": "pin", "position": [3, 4, 0]}]}]})");
  auto& scaler = *popup->GetComponent<TweenScaler>();
  EXPECT_EQ(scaler.ease, engine::tween::Ease::OutBack);
  // The template gives two numbers, and the missing z becomes 0.
  EXPECT_EQ(scaler.from, (Vector3{0.2f, 0.2f, 0}));
  EXPECT_EQ(scaler.duration, 0.4);
  EXPECT_EQ(scaler.Index, 3);
  EXPECT_EQ(popup->GetComponent<TweenPunchPosition>()->vibrato, 4);
  EXPECT_EQ(popup->GetComponent<TweenCameraOrthoSize>()->size, 6);
  EXPECT_EQ(popup->GetComponent<Memo>()->notes, "opens from the centre");

  scaler.target.Resolve(*popup);  // a resolved reference into the tree follows the copy too
  GameObject& copy = engine::Instantiate(*popup);
  RunFrames(1);
  auto& copied = *copy.GetComponent<TweenScaler>();
  // Had the copy kept the resolved pointer, this would give the panel of popup instead.
  EXPECT_EQ(copied.target.Resolve(copy), FindByPath(copy, "panel"));
  EXPECT_EQ(copied.from, scaler.from);
  // With no duration a single frame is enough to arrive: x and y come from the pin at (3, 4, 0), z
  // from the configured -2.
  copy.GetComponent<TweenTargetMover>()->duration = 0;
  copy.GetComponent<TweenTargetMover>()->Play();
  RunFrames(1);
  EXPECT_EQ(copy.position(), (Vector3{3, 4, -2}));
}

TEST(EtcPrefabRegistrationTest, ReplacesAPlainStandInRegisteredEarlier) {
  // This builder ignores its JSON, so the duration of 2 has to come from the builder registered
  // after it.
  engine::PrefabComponents::Register("TweenScaler", [](GameObject& o, const core::Json&) { o.AddComponent<TweenScaler>(); });
  RegisterEtcPrefabComponents();
  auto popup = engine::InstantiatePrefab(
      core::ParseJson(R"({"name": "p", "components": [{"type": "TweenScaler", "duration": 2}]})"));
  EXPECT_EQ(popup->GetComponent<TweenScaler>()->duration, 2);
}

TEST_F(EtcPrefabComponentsTest, BadFieldsAreNamed) {
  EXPECT_THROW(Build(R"({"name": "p", "components": [{"type": "TweenScaler", "ease": "Wobbly"}]})"),
               core::FormatException);
  // One number is too few for a vector; two are accepted, as the scaler's from shows above.
  EXPECT_THROW(Build(R"({"name": "p", "components": [{"type": "TweenMover", "to": [1]}]})"), core::FormatException);
}

TEST_F(EtcPrefabComponentsTest, DontDestroyObjectKeepsARootAcrossSceneChanges) {
  auto root = Build(R"({"name": "Managers", "components": [{"type": "DontDestroyObject"}],
                        "children": [{"name": "inner", "components": [{"type": "DontDestroyObject"}]}]})");
  // Once the tree is in a scene, the root ends up in the one that survives loading, while the
  // inner object, not being a root, stays under its parent.
  scene.AddRootGameObject(root);
  EXPECT_EQ(root->scene(), &engine::SceneManager::DontDestroyOnLoadScene());
  EXPECT_EQ(FindByPath(*root, "inner")->parent(), root.get());
}

}  // namespace
}  // namespace bc::shell
