/*
 * Checks the authored battle scene as data: that it holds its parts once, that the camera has the
 * moves the battle asks for by name, and that setting a mode's background leaves one decoration
 * showing. The fixture loads the tables, registers the battle's components and instantiates the
 * scene template into a tree of its own. The tests walk that tree by component type or by path and
 * compare it with the weapon and mode rows, so template and tables have to agree.
 */
#include "battle/scene/game_scene_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/scene/camera_controller.h"
#include "battle/scene/follow_camera.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/input_controller.h"
#include "battle/scene/map_controller.h"
#include "battle/scene/sound_controller.h"
#include "battle/scene/tutorial_controller.h"
#include "battle/ui/ability_info_popup.h"
#include "battle/ui/ability_select_popup.h"
#include "battle/ui/advanced_ability_select_popup.h"
#include "battle/ui/game_result_popup.h"
#include "battle/ui/main_ui.h"
#include "battle/ui/ui_joystick.h"
#include "battle/ui/weapon_info_popup.h"
#include "data/tables/rows/stage_rows.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/resources.h"
#include "platform/engine/tween/object_target.h"
#include "platform/engine/tween/tween_animation.h"
#include "platform/engine/ui/camera.h"
#include "platform/sim_view/entity_view_updater.h"
#include "shell/Etc/camera_move_container.h"
#include "shell/shell_prefab_components.h"
#include "sim/assembly/battle_setup.h"

namespace bc::battle {
namespace {

// A loaded table's rows (none when the table is missing).
template <typename Row>
std::vector<std::shared_ptr<const Row>> Rows() {
  return data::TableLoader::GetTableList<Row>().value_or(std::vector<std::shared_ptr<const Row>>{});
}

using engine::GameObject;

// The authored scene, read as the builder reads it but kept off-scene, so
// nothing wakes and the test sees the data as written.
class GameSceneTemplateTest : public ::testing::Test {
 protected:
  GameSceneTemplateTest() {
    sim::BattleSetup::LoadTables(sim::BattleContent::Below(engine::Resources::Root()).Tables);
    // Comes before the instantiation, which has to know the battle's component types to build them
    // from the template.
    RegisterBattleSceneComponents();
    const auto node = engine::Resources::LoadJson(kGameSceneTemplatePath);
    // A constructor cannot use ASSERT, which returns from the function, so a failed load leaves
    // root_ null and each test asserts it first.
    EXPECT_TRUE(node.has_value());
    if (node) root_ = shell::InstantiateShellTemplate(*node);
  }

  GameObject& Child(GameObject& from, const std::string& path) {
    GameObject* found = engine::tween::FindByPath(from, path);
    EXPECT_NE(found, nullptr) << path;
    // Falls back to the starting object so that the caller still gets a valid reference; the
    // failure is already recorded above.
    return found != nullptr ? *found : from;
  }

  std::shared_ptr<GameObject> root_;
};

// Adds at most one for an object and then goes down through its children, whether they are active
// or not, so a hidden part is counted too.
template <typename T>
int CountIn(const GameObject& root) {
  int found = root.GetComponent<T>() != nullptr ? 1 : 0;
  for (const auto& child : root.children()) found += CountIn<T>(*child);
  return found;
}

TEST_F(GameSceneTemplateTest, TheSceneHoldsOneOfEachOfItsParts) {
  ASSERT_NE(root_, nullptr);
  ASSERT_NE(root_->GetComponent<GameScene>(), nullptr);
  const std::vector<std::pair<const char*, int>> counts = {
      {"MapController", CountIn<MapController>(*root_)},
      {"SoundController", CountIn<SoundController>(*root_)},
      {"CameraController", CountIn<CameraController>(*root_)},
      {"FollowCamera", CountIn<FollowCamera>(*root_)},
      {"Camera", CountIn<engine::Camera>(*root_)},
      {"PSObjectPoolManager", CountIn<PSObjectPoolManager>(*root_)},
      {"EntityViewUpdater", CountIn<fw::EntityViewUpdater>(*root_)},
      {"MainUI", CountIn<MainUI>(*root_)},
      {"UIJoyStick", CountIn<UIJoyStick>(*root_)},
      {"AbilitySelectPopup", CountIn<AbilitySelectPopup>(*root_)},
      {"AdvancedAbilitySelectPopup", CountIn<AdvancedAbilitySelectPopup>(*root_)},
      {"AbilityInfoPopup", CountIn<AbilityInfoPopup>(*root_)},
      {"WeaponInfoPopup", CountIn<WeaponInfoPopup>(*root_)},
      {"GameResultPopup", CountIn<GameResultPopup>(*root_)},
      {"InputController", CountIn<InputController>(*root_)},
      {"TutorialController", CountIn<TutorialController>(*root_)},
  };
  for (const auto& [part, count] : counts) EXPECT_EQ(count, 1) << part;
  EXPECT_EQ(root_->GetComponentInChildren<PSObjectPoolManager>(true)->tablePath, "battle/PoolTable");
}

TEST_F(GameSceneTemplateTest, TheCameraHasEveryMoveTheBattlePlaysEachAnimatingSomething) {
  ASSERT_NE(root_, nullptr);
  // Each container's moves: the named ones, then every weapon row's shakes.
  const char* const named[][2] = {
      {"Move", "MovePoint"},         {"Move", "MoveTarget"},          {"ZoomInOut", "ZoomInTarget"},
      {"ZoomInOut", "ZoomOutTarget"}, {"ZoomInOut", "DragStart"},      {"ZoomInOut", "DragCancel"},
      {"ZoomInOut", "AbilityStart"},  {"ZoomInOut", "AbilityEnd"},     {"ZoomInOut", "MapStart"},
      {"ZoomInOut", "MapEnd"},        {"ZoomInOut", "BossClearStart"}, {"ZoomInOut", "BossClearEnd"},
      {"ShakePunch", "CharacterHit"},
  };
  std::vector<std::pair<std::string, std::string>> wanted;
  for (const auto& pair : named) wanted.emplace_back(pair[0], pair[1]);
  for (const auto& weapon : Rows<data::WeaponTable>()) {
    // A weapon row adds two wanted shakes, its normal attack's and its big attack's. A row that
    // names a move the scene lacks fails below with that move's name.
    wanted.emplace_back("ShakePunch", weapon->CameraAttackName);
    wanted.emplace_back("ShakePunch", weapon->CameraBigAttackName);
  }
  for (const auto& [container, move] : wanted) {
    GameObject& object = Child(*root_, "CameraController/" + container);
    EXPECT_NE(object.GetComponent<shell::CameraMoveContainer>(), nullptr) << container;
    // Looked up without Child, so that a missing move stops the test before found is dereferenced.
    GameObject* found = engine::tween::FindByPath(object, move);
    ASSERT_NE(found, nullptr) << container << " lacks " << move;
    const auto tweens = shell::CameraMoveContainer::GetTweensByMovement(*found);
    ASSERT_FALSE(tweens.empty()) << move;
    // A tween without a target would satisfy the check for a non-empty list and still move
    // nothing.
    for (auto* tween : tweens) EXPECT_NE(tween->TargetObject(), nullptr) << move << " animates nothing";
  }
  // The follow moves what the camera moves ride on.
  auto* follow = root_->GetComponentInChildren<FollowCamera>(true);
  ASSERT_NE(follow, nullptr);
  // The move target is resolved from the follow camera's own object, while CameraRig is found from
  // the scene's root; both have to arrive at the same object.
  EXPECT_EQ(follow->moveTarget.Resolve(follow->gameObject()), engine::tween::FindByPath(*root_, "CameraRig"));
}

TEST_F(GameSceneTemplateTest, EveryModeHasItsDecorationAndTheMapShowsOnlyIt) {
  ASSERT_NE(root_, nullptr);
  auto* map = root_->GetComponentInChildren<MapController>(true);
  ASSERT_NE(map, nullptr);
  const auto modes = Rows<data::ModeTable>();
  // With no rows the loop below would check nothing and pass.
  ASSERT_FALSE(modes.empty());
  GameObject& decorations = Child(map->gameObject(), "Deco");
  for (const auto& mode : modes) {
    // The modes are set one after another on the same map, so the decoration of the mode before
    // has to be switched off again, or two would be shown.
    map->SetBackGround(mode->Id);
    int shown = 0;
    for (const auto& decoration : decorations.children()) {
      if (!decoration->activeSelf()) continue;
      ++shown;
      EXPECT_EQ(decoration->name(), mode->StringId);
    }
    // Zero would mean that nothing was switched on for the mode, two that an old decoration was
    // left on.
    EXPECT_EQ(shown, 1) << mode->StringId;
  }
}

}  // namespace
}  // namespace bc::battle
